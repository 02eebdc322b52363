// The main window's file commands: New, Open, the recent files, the import from HEX, Save and
// Save As, the two print commands, Quit, and the recovery offered at start-up. Each reads its
// file name from a dialog and hands the programs to the session, or takes them from it.

#include "compiler/image_decoder.h"
#include "editor/editor_texts.h"
#include "editor/recovery_file.h"
#include "editor/text_edge.h"
#include "model/program_file.h"
#include "model/text_form.h"
#include "model/texts.h"
#include "posix/same_file.h"
#include "print/pdf_export.h"
#include "print/print_texts.h"
#include "print/printout.h"
#include "ui/class/class_texts.h"
#include "ui/class/class_window.h"
#include "ui/desktop/ui_texts.h"
#include "ui/dialogs/preferences_dialog.h"
#include "ui/main_window/main_window.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include <memory>

namespace zunavrex {

void TForm1::UseSettings(QSettings* settings) {
    session_.UseSettings(settings);
}

void TForm1::UseRecovery(RecoveryFile* recovery) {
    session_.UseRecovery(recovery);
}

bool TForm1::MayDiscardChanges() {
    return !session_.Modified() ||
           desktop_.ConfirmOkCancel(this, ui_texts::ClearQuestion(), ui_texts::ClearCaption());
}

// "Nouveau" (the names are swapped, and kept): sixteen empty programs.
void TForm1::Ouvrir1Click() {
    if (!MayDiscardChanges()) return;
    session_.TakePrograms(ProgramSet(), EditorSession::Source::New);
    Say(ui_texts::NewPrograms());
}

// "Ouvrir" (the names are swapped, and kept): a program file chosen and opened.
void TForm1::Ouvrir2Click() {
    // Unsaved work is not thrown away without the question New asks.
    if (!MayDiscardChanges()) return;
    const std::optional<QString> path = desktop_.OpenFileName(
        this, ui_texts::OpenTitle(), QStringLiteral("pgm"), ui_texts::ProgramFilter(),
        session_.DialogStart(QStringLiteral("pgm")));
    if (!path) return;
    // The folder is remembered once the file is read.
    OpenFile(*path);
}

void TForm1::OpenFile(const QString& path) {
    const Result loaded = session_.Open(path);
    if (loaded.ok) {
        Say(ui_texts::Opened(QFileInfo(path).fileName()));
        return;
    }
    const UserMessage& failure = loaded.errors.front();
    // A file cut short or spoilt shows the lines read before the fault, and is left as it was.
    if (failure.text == LoadIncoherentMessage().text) {
        bool linesShown = false;
        for (int p = 0; p < kProgramCount; ++p)
            linesShown = linesShown || session_.Programs().Count(p) > 0;
        ShowMessageSaying(failure, FromCp1252(failure.text) + QStringLiteral("\n\n") +
                                       ui_texts::PartlyReadNote(linesShown));
    }
    else
        ShowMessage(failure);
}

void TForm1::OpenClassClick() {
    const std::optional<QString> folder = desktop_.FolderName(
        this, class_texts::ChooseFolderTitle(),
        class_ ? class_->Folder() : session_.DialogStart(QStringLiteral("pgm")));
    if (!folder) return;
    if (!class_) {
        class_ = new ClassWindow(desktop_, this);
        // A pupil's file opens as Open opens one, after the same question.
        connect(class_, &ClassWindow::OpenRequested, this, [this](const QString& path) {
            if (!MayDiscardChanges()) return;
            OpenFile(path);
            raise();
            activateWindow();
        });
    }
    class_->SetRobot(RobotSettings(session_.Settings()));
    class_->OpenFolder(*folder, session_.Settings());
    class_->show();
    class_->raise();
}

void TForm1::OpenRecentFile(const QString& path) {
    // Asked as Open asks, before anything unsaved is thrown away.
    if (!MayDiscardChanges()) return;
    OpenFile(path);
}

void TForm1::ImportHexClick() {
    if (!MayDiscardChanges()) return;
    const std::optional<QString> path =
        desktop_.OpenFileName(this, ui_texts::ImportHexTitle(), QStringLiteral("hex"),
                              ui_texts::HexFilter(), session_.DialogStart(QStringLiteral("hex")));
    if (!path) return;
    DecodeResult imported = ImportHexFile(LocalPath(*path));
    if (!imported.ok) {
        ShowMessage(imported.Error());
        return;
    }
    session_.Recent().SetLastFolderOf(*path);
    // The programs were not loaded from a program file: they count as unsaved, and Save asks
    // for a file.
    session_.TakePrograms(std::move(imported.value), EditorSession::Source::Import, QString(),
                          true, editor_texts::ImportStep());
}

void TForm1::ImportTextClick() {
    if (!MayDiscardChanges()) return;
    const std::optional<QString> path =
        desktop_.OpenFileName(this, ui_texts::ImportTextTitle(), QStringLiteral("txt"),
                              ui_texts::TextFilter(), session_.DialogStart(QStringLiteral("txt")));
    if (!path) return;
    ProgramSet imported;
    const Result read = LoadTextForm(LocalPath(*path), imported);
    if (!read.ok) {
        ShowMessage(read.errors.front());
        return;
    }
    session_.Recent().SetLastFolderOf(*path);
    session_.TakePrograms(std::move(imported), EditorSession::Source::Import, QString(), true,
                          editor_texts::ImportStep());
}

std::optional<QString> TForm1::AskOutputFile(const QString& title, const QString& suffix,
                                             const QString& filter) {
    const std::optional<QString> path =
        desktop_.SaveFileName(this, title, suffix, filter, session_.DialogStart(suffix));
    if (!path) return std::nullopt;
    // Never over the program file being edited.
    const QString& current = session_.CurrentFile();
    if (!current.isEmpty() && SameFile(LocalPath(*path), LocalPath(current))) {
        ShowMessage(OutputIsInputMessage(LocalPath(*path), InputKind::ProgramFile),
                    LocalPath(*path));
        return std::nullopt;
    }
    return path;
}

void TForm1::ExportTextClick() {
    const std::optional<QString> path =
        AskOutputFile(ui_texts::ExportTextTitle(), QStringLiteral("txt"), ui_texts::TextFilter());
    if (!path) return;
    ShowExported(SaveTextForm(session_.Programs(), LocalPath(*path)), *path);
}

void TForm1::ExportPdfClick() {
    const std::optional<QString> path =
        AskOutputFile(ui_texts::ExportPdfTitle(), QStringLiteral("pdf"), ui_texts::PdfFilter());
    if (!path) return;
    ShowExported(ExportProgramsToPdf(session_.Programs(), LocalPath(*path)), *path);
}

void TForm1::OfferPdfWithoutPrinter(const std::function<Result(QPrinter&)>& draw) {
    const UserMessage none = NoPrinterMessage();
    const int chosen = desktop_.Choose(
        this, FromCp1252(none.text) + QStringLiteral("\n\n") + ui_texts::NoPrinterPdfHint(),
        FromCp1252(none.caption), {ui_texts::ExportPdfButton(), ui_texts::CloseButton()}, 0, 1);
    if (chosen != 0) return;
    const std::optional<QString> path =
        AskOutputFile(ui_texts::ExportPdfTitle(), QStringLiteral("pdf"), ui_texts::PdfFilter());
    if (!path) return;
    ShowExported(ExportToPdf(LocalPath(*path), QPageLayout::Portrait, draw), *path);
}

void TForm1::ShowExported(const Result& written, const QString& path) {
    if (!written.ok) {
        ShowMessage(written.errors.front());
        return;
    }
    session_.Recent().SetLastFolderOf(path);
    Say(ui_texts::Exported(QFileInfo(path).fileName()));
}

void TForm1::SaveClick() {
    if (session_.CurrentFile().isEmpty())
        Enregistrersous1Click();
    else
        SaveTo(session_.CurrentFile());
}

void TForm1::Enregistrersous1Click() {
    const std::optional<QString> path = desktop_.SaveFileName(
        this, ui_texts::SaveTitle(), QStringLiteral("pgm"), ui_texts::ProgramFilter(),
        session_.DialogStart(QStringLiteral("pgm")));
    if (!path) return;
    // The folder is remembered once the file is written.
    SaveTo(*path);
}

void TForm1::SaveTo(const QString& path) {
    const Result saved = session_.Save(path);
    if (!saved.ok) {
        // Why, in the sentence itself: the folder refused, the disk full.
        const UserMessage& failure = saved.errors.front();
        ShowMessageSaying(failure, ui_texts::WithCause(TextNaming(failure.text, failure.file),
                                                       FromCp1252(failure.cause)));
    } else
        Say(ui_texts::Saved(QFileInfo(path).fileName()));
}

void TForm1::Imprimerlepgmencours1Click() {
    const int program = ComboPgm->currentIndex();
    if (program < 0) {
        ShowMessage(NoProgramSelectedMessage());
        return;
    }
    const std::unique_ptr<QPrinter> printer = desktop_.DefaultPrinter();
    if (!printer) {
        OfferPdfWithoutPrinter([this, program](QPrinter& pdf) {
            return PrintCurrentProgram(pdf, session_.Programs(), program);
        });
        return;
    }
    const Result printed = PrintCurrentProgram(*printer, session_.Programs(), program);
    if (!printed.ok) ShowMessage(printed.errors.front());
}

void TForm1::Imprimertouslespgms1Click() {
    const std::unique_ptr<QPrinter> printer = desktop_.DefaultPrinter();
    if (!printer) {
        OfferPdfWithoutPrinter(
            [this](QPrinter& pdf) { return PrintAllPrograms(pdf, session_.Programs()); });
        return;
    }
    const Result printed = PrintAllPrograms(*printer, session_.Programs());
    if (!printed.ok) ShowMessage(printed.errors.front());
}

void TForm1::Quitter1Click() {
    close();
}

bool TForm1::OfferRecovery() {
    RecoveryFile* recovery = session_.Recovery();
    if (!recovery) return false;
    enum Choice { Recover, Keep, Delete };
    for (const StaleRecovery& stale : recovery->StaleRecoveries()) {
        if (!stale.readable) {
            // Never loaded: offered for deletion with its size; Enter and Escape keep it.
            enum Unreadable { Remove, Leave };
            if (desktop_.Choose(this, ui_texts::RecoveryUnreadableQuestion(stale.path, stale.size),
                                ui_texts::RecoveryCaption(),
                                {ui_texts::DeleteButton(), ui_texts::KeepButton()}, Leave,
                                Leave) == Remove)
                RecoveryFile::Delete(stale.path);
            continue;
        }
        // Enter and Escape keep the file: it is offered again at the next start.
        const int choice = desktop_.Choose(
            this, ui_texts::RecoveryQuestionWithChoices(stale.origin), ui_texts::RecoveryCaption(),
            {ui_texts::RecoverButton(), ui_texts::KeepButton(), ui_texts::DeleteButton()}, Keep,
            Keep);
        if (choice == Delete) {
            RecoveryFile::Delete(stale.path);
            continue;
        }
        if (choice != Recover) continue;
        ProgramSet loaded;
        const Result read = LoadPrograms(loaded, LocalPath(stale.path));
        if (!read.ok) ShowMessage(read.errors.front());
        // The work becomes this editor's: its own recovery file holds it before the stale one
        // goes (a failure keeps the stale file, offered again at the next start), and it is
        // still the work of the file it came from, unsaved.
        if (!recovery->TakeOver(stale.path)) ShowRecoveryWriteFailed(recovery->Path(), 0);
        session_.TakePrograms(std::move(loaded), EditorSession::Source::Recovery, stale.origin);
        return true;
    }
    return false;
}

void TForm1::ShowRecoveryWriteFailed(const QString& path, int error) {
    desktop_.ShowError(this, ui_texts::RecoveryWriteFailed(path), ui_texts::RecoveryCaption(),
                       FailureDetail(path, error));
}

} // namespace zunavrex
