// The main window's commands: New, Open, Save As, the two print commands, Quit, Verify,
// Compile and About.

#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/verification_window.h"

#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "model/program_file.h"
#include "model/texts.h"
#include "posix/same_file.h"
#include "print/print_texts.h"
#include "print/printout.h"
#include "ui/text_edge.h"
#include "ui/ui_texts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPrinter>
#include <QUndoStack>

#include <memory>

namespace zunavrex {

// Carries out the menu commands on the programs the window holds: clearing, loading, saving,
// printing and compiling them. MayDiscardChanges guards the commands that would drop unsaved work;
// it returns true at once when nothing is modified, and otherwise the user's answer. Commands that
// need a file ask for it through desktop_ and stop there if no path comes back. currentFile_ names
// the file the programs belong to and is empty when there is none.
bool TForm1::MayDiscardChanges() {
    return !state_.Modified ||
           desktop_.ConfirmOkCancel(this, ui_texts::ClearQuestion(), ui_texts::ClearCaption());
}

// Opens no file: it empties the programs, shows program 0 and starts a new, unmodified history.
void TForm1::Ouvrir1Click() {
    if (!MayDiscardChanges()) return;
    programs_.ClearAll();
    ShowProgramZero();
    ResetHistory(false);
    currentFile_.clear();
}

void TForm1::Ouvrir2Click() {
    // Unsaved work is not thrown away without the question New asks.
    if (!MayDiscardChanges()) return;
    const std::optional<QString> path =
        desktop_.OpenFileName(this, ui_texts::OpenTitle(), QStringLiteral("pgm"),
                              ui_texts::ProgramFilter(), DialogStart(QStringLiteral("pgm")));
    if (!path) return;
    recent_.SetLastFolderOf(*path);
    OpenFile(*path);
}

void TForm1::OpenFile(const QString& path) {
    // The old programs are gone from here on, even if loading fails, so asking about unsaved
    // changes is the caller's task.
    programs_.ClearAll();
    const Result loaded = LoadPrograms(programs_, LocalPath(path));
    if (loaded.ok)
        state_.Modified = false;
    else
        ShowMessage(loaded.errors.front());
    // After a failure too, so that the listing shows what the programs now hold.
    ShowProgramZero();
    // After a successful load the flag is false; after a failure nothing here has cleared it, and
    // the new history starts from its present value.
    ResetHistory(state_.Modified);
    if (loaded.ok) {
        currentFile_ = path;
        recent_.Add(path);
    } else {
        // Save must not write over a file that was read only in part, or not at all.
        currentFile_.clear();
        // A file that exists but cannot be loaded stays in the recent list; a path that no longer
        // leads to a file is dropped.
        if (!QFileInfo(path).isFile()) recent_.Remove(path);
    }
    RefreshRecentMenu();
}

void TForm1::Enregistrersous1Click() {
    const std::optional<QString> path =
        desktop_.SaveFileName(this, ui_texts::SaveTitle(), QStringLiteral("pgm"),
                              ui_texts::ProgramFilter(), DialogStart(QStringLiteral("pgm")));
    if (!path) return;
    recent_.SetLastFolderOf(*path);
    SaveTo(*path);
}

void TForm1::Imprimerlepgmencours1Click() {
    const int program = ComboPgm->currentIndex();
    // Tested before the printer is fetched, so a missing selection is reported first.
    if (program < 0) {
        ShowMessage(NoProgramSelectedMessage());
        return;
    }
    const std::unique_ptr<QPrinter> printer = desktop_.DefaultPrinter();
    if (!printer) {
        ShowMessage(NoPrinterMessage());
        return;
    }
    const Result printed = PrintCurrentProgram(*printer, programs_, program);
    // Only the first error is shown. A failed result must hold at least one, since front on an
    // empty list is undefined.
    if (!printed.ok) ShowMessage(printed.errors.front());
}

void TForm1::Imprimertouslespgms1Click() {
    const std::unique_ptr<QPrinter> printer = desktop_.DefaultPrinter();
    if (!printer) {
        ShowMessage(NoPrinterMessage());
        return;
    }
    const Result printed = PrintAllPrograms(*printer, programs_);
    if (!printed.ok) ShowMessage(printed.errors.front());
}

void TForm1::Quitter1Click() {
    // close sends a close event, so the window's handler for it can still refuse.
    close();
}

void TForm1::Verifier1Click() {
    // Verification connects the window's PositionChosen signal when needed, so it is used here
    // rather than verification_ directly.
    desktop_.ShowModal(Verification());
}

void TForm1::Compiler1Click() {
    const Report report = [this](const std::string& line) { AppendReportLine(line); };
    const Compilation compiled = CompilePrograms(programs_, report);
    // On failure the report lines are the only output; the image is dereferenced only past this
    // point.
    if (!compiled.ok) return;
    const std::optional<QString> path =
        desktop_.SaveFileName(this, ui_texts::HexTitle(), QStringLiteral("hex"),
                              ui_texts::HexFilter(), DialogStart(QStringLiteral("hex")));
    if (!path) return;
    recent_.SetLastFolderOf(*path);
    // Writing the HEX output over the current program file would destroy the source, so a match
    // ends the command before the write. Without a current file there is nothing to compare.
    if (!currentFile_.isEmpty() && SameFile(LocalPath(*path), LocalPath(currentFile_))) {
        ShowMessage(OutputIsInputMessage(LocalPath(*path), InputKind::ProgramFile));
        return;
    }
    const Result written =
        WriteHexFile(LocalPath(*path), TemplatePath(LocalPath(desktop_.ExecutableDir())),
                     compiled.starts, *compiled.image);
    // Shows each error in turn, where loading and printing show the first; an empty list shows
    // nothing.
    for (const UserMessage& error : written.errors)
        ShowMessage(error);
}

void TForm1::Apropos1Click() {
    desktop_.ShowModal(*about_);
}

} // namespace zunavrex
