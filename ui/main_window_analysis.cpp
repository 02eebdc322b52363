// The main window's behaviour analysis and import from HEX: "Analyser les programmes" shows the
// findings in the verification window, a chosen line there selects its program and line here,
// and "Importer un fichier HEX ..." rebuilds the programs from a HEX file as one undoable step.

#include "ui/main_window.h"
#include "ui/verification_window.h"

#include "compiler/image_decoder.h"
#include "ui/text_edge.h"
#include "ui/ui_texts.h"
#include "ui/undo_commands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zunavrex {

void TForm1::BuildAnalysisCommands() {
    Analyserlesprogrammes1 = new QAction(ui_texts::AnalyseAction(), this);
    Analyserlesprogrammes1->setObjectName(QStringLiteral("Analyserlesprogrammes1"));
    connect(Analyserlesprogrammes1, &QAction::triggered, this, &TForm1::AnalyseClick);
    auto* compilation = menuBar()->findChild<QMenu*>(QStringLiteral("Compilation1"));
    compilation->addAction(Analyserlesprogrammes1);

    ImporterunfichierHEX1 = new QAction(ui_texts::ImportHexAction(), this);
    ImporterunfichierHEX1->setObjectName(QStringLiteral("ImporterunfichierHEX1"));
    connect(ImporterunfichierHEX1, &QAction::triggered, this, &TForm1::ImportHexClick);
    auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("Fichier1"));
    // Right after "Fichiers récents", with the other ways of getting programs.
    const QList<QAction*> items = file->actions();
    const qsizetype after = items.indexOf(Fichiersrecents1->menuAction()) + 1;
    file->insertAction(after > 0 && after < items.size() ? items.at(after) : nullptr,
                       ImporterunfichierHEX1);
}

TForm3& TForm1::Verification() {
    if (linkedVerification_ != verification_) {
        connect(verification_, &TForm3::PositionChosen, this, &TForm1::ShowChosenPosition);
        linkedVerification_ = verification_;
    }
    return *verification_;
}

void TForm1::AnalyseClick() {
    TForm3& window = Verification();
    window.ShowAnalysisNext();
    desktop_.ShowModal(window);
}

void TForm1::ShowChosenPosition(int program, int line) {
    ShowLine(program, line - 1);
}

void TForm1::ImportHexClick() {
    if (!MayDiscardChanges()) return;
    const std::optional<QString> path =
        desktop_.OpenFileName(this, ui_texts::ImportHexTitle(), QStringLiteral("hex"),
                              ui_texts::HexFilter(), DialogStart(QStringLiteral("hex")));
    if (!path) return;
    recent_.SetLastFolderOf(*path);
    DecodeResult imported = ImportHexFile(LocalPath(*path));
    if (!imported.ok) {
        ShowMessage(imported.error);
        return;
    }
    PushChange(new ReplaceProgramsCommand(ui_texts::ImportStep(), programs_,
                                          std::move(imported.programs), 0, LineShower()));
    // The programs were not loaded from a program file: they count as unsaved, and Save asks
    // for a file.
    currentFile_.clear();
    ShowProgramZero();
    state_.Modified = true;
}

} // namespace zunavrex
