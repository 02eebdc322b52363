// The main window's file commands beside Open and Save As: Save to the current file, the
// recent files, and where the file dialogs open.

#include "ui/main_window.h"

#include "model/program_file.h"
#include "ui/text_edge.h"
#include "ui/ui_texts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace zunavrex {

// Both neighbouring actions, Ouvrir1 and Enregistrersous1, and the menu named "Fichier1" must
// exist by now: the menu is found by its object name and used at once, so BuildActions and
// BuildMenus come first.
void TForm1::BuildFileAdditions() {
    Enregistrer1 = new QAction(ui_texts::SaveAction(), this);
    Enregistrer1->setObjectName(QStringLiteral("Enregistrer1"));
    Enregistrer1->setToolTip(ui_texts::SaveActionTip());
    Enregistrer1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(Enregistrer1, &QAction::triggered, this, &TForm1::SaveClick);

    auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("Fichier1"));
    file->insertAction(Enregistrersous1, Enregistrer1);
    Fichiersrecents1 = new QMenu(ui_texts::RecentFilesMenu(), file);
    Fichiersrecents1->setObjectName(QStringLiteral("Fichiersrecents1"));
    // Right after "&Ouvrir".
    const QList<QAction*> items = file->actions();
    // With Nouveau1 at 0 and Ouvrir1 at 1, the result is 2, the separator, and the submenu goes in
    // before it. Were Ouvrir1 missing, indexOf's -1 would give 0, and the null action makes
    // insertMenu append instead.
    const qsizetype after = items.indexOf(Ouvrir1) + 1;
    file->insertMenu(after > 0 && after < items.size() ? items.at(after) : nullptr,
                     Fichiersrecents1);
    RefreshRecentMenu();
}

void TForm1::UseSettings(QSettings* settings) {
    recent_.UseSettings(settings);
    RefreshRecentMenu();
}

void TForm1::RefreshRecentMenu() {
    Fichiersrecents1->clear();
    const QStringList& files = recent_.Files();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        QAction* open = Fichiersrecents1->addAction(
            ui_texts::RecentFileItem(static_cast<int>(i + 1), QDir::toNativeSeparators(path)));
        open->setObjectName(QStringLiteral("Fichierrecent%1").arg(i + 1));
        // The path is captured by value, as the list it came from changes when a file is added.
        connect(open, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
    }
    Fichiersrecents1->setEnabled(!files.isEmpty());
}

void TForm1::OpenRecentFile(const QString& path) {
    // Asked as Open asks, before anything unsaved is thrown away.
    if (!MayDiscardChanges()) return;
    OpenFile(path);
}

void TForm1::SaveClick() {
    if (currentFile_.isEmpty())
        Enregistrersous1Click();
    else
        SaveTo(currentFile_);
}

void TForm1::SaveTo(const QString& path) {
    const Result saved = SavePrograms(programs_, LocalPath(path));
    // A failed save returns before any state changes, so the work stays marked as modified and its
    // recovery file stays in place.
    if (!saved.ok) {
        ShowMessage(saved.errors.front());
        return;
    }
    // Cleared before UpdateRecovery, which removes the recovery file only when nothing is modified
    // and would otherwise write it again.
    state_.Modified = false;
    history_->setClean();
    UpdateRecovery();
    currentFile_ = path;
    recent_.Add(path);
    RefreshRecentMenu();
}

QString TForm1::DialogStart(const QString& suffix) const {
    const QFileInfo current(currentFile_);
    QString folder = recent_.LastFolder();
    // The last folder used wins; the current file's own folder only stands in when there is none.
    if (folder.isEmpty() && !currentFile_.isEmpty()) folder = current.absolutePath();
    QString name;
    // For suffix "hex", "robot.v2.pgm" becomes "robot.v2.hex", as only the part after the last dot
    // is replaced. Without a current file the name stays empty and the dialog gets just the
    // folder.
    if (!currentFile_.isEmpty())
        name = current.suffix() == suffix ? current.fileName()
                                          : current.completeBaseName() + QLatin1Char('.') + suffix;
    if (folder.isEmpty()) return name;
    return name.isEmpty() ? folder : folder + QLatin1Char('/') + name;
}

} // namespace zunavrex
