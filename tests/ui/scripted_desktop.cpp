/*
 * Stands in for the user: each box or dialog call first appends a Request to the shared list, then
 * takes its answer from the front of a queue. Recording comes first, so a cancelled question still
 * shows up in the list. Tests therefore fill the queues before triggering an action, in the order
 * the questions will come, and inspect the requests afterwards. The open, save and folder dialogs
 * share one queue through NextFileName. The owner widgets are ignored.
 */
#include "scripted_desktop.h"

#include <QDialog>
#include <QPrinter>
#include <QStringList>

namespace zunavrex {

// Returns copies, so the result stays valid when later calls make the list grow.
std::vector<ScriptedDesktop::Request> ScriptedDesktop::Of(Kind kind) const {
    std::vector<Request> found;
    for (const Request& r : requests)
        if (r.kind == kind) found.push_back(r);
    return found;
}

QStringList ScriptedDesktop::Errors() const {
    QStringList lines;
    for (const Request& r : Of(Kind::Error))
        lines << r.caption + QStringLiteral(": ") + r.text;
    return lines;
}

void ScriptedDesktop::ShowError(QWidget*, const QString& text, const QString& caption,
                                const QString& detail) {
    // Request is filled by position: the two empty braces skip title and start so that detail
    // lands in its own field.
    requests.push_back({Kind::Error, text, caption, {}, {}, detail});
}

bool ScriptedDesktop::ConfirmOkCancel(QWidget*, const QString& text, const QString& caption) {
    requests.push_back({Kind::Confirmation, text, caption});
    // With no scripted answer the box counts as cancelled, so an unexpected question cannot block
    // a test.
    if (confirmations.empty()) return false;
    const bool ok = confirmations.front();
    confirmations.pop_front();
    return ok;
}

int ScriptedDesktop::Choose(QWidget*, const QString& text, const QString& caption,
                            const QStringList& buttons, int defaultButton, int escape) {
    // The buttons in the detail, the default one marked.
    QStringList shown;
    // Buttons A, B and C with default 1 are recorded as "A|[B]|C". A default outside the list
    // marks none.
    for (qsizetype i = 0; i < buttons.size(); ++i)
        shown << (i == defaultButton ? QStringLiteral("[%1]").arg(buttons.at(i)) : buttons.at(i));
    requests.push_back({Kind::Choice, text, caption, {}, {}, shown.join(QLatin1Char('|'))});
    if (choices.empty()) return escape;
    // The number is handed back as queued, without a check against the buttons, so a test must
    // queue a valid index.
    const int chosen = choices.front();
    choices.pop_front();
    return chosen;
}

std::optional<QString> ScriptedDesktop::AskText(QWidget*, const QString& title,
                                                const QString& label, const QString& initial) {
    // The label goes into text, and the title into both caption and title.
    requests.push_back({Kind::TextQuestion, label, title, title, initial});
    if (texts.empty()) return std::nullopt;
    // An empty string in this queue is a real answer, an empty text, unlike an empty file name.
    const QString text = texts.front();
    texts.pop_front();
    return text;
}

std::optional<QString> ScriptedDesktop::NextFileName() {
    if (fileNames.empty()) return std::nullopt;
    const QString name = fileNames.front();
    fileNames.pop_front();
    // The empty name has already been removed, so it cancels one dialog: with "" then "a.pgm"
    // queued, the first dialog is cancelled and the second gets "a.pgm".
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<QString> ScriptedDesktop::OpenFileName(QWidget*, const QString& title,
                                                     const QString& defaultSuffix,
                                                     const QString& filter, const QString& start) {
    // The suffix and filter are stored in text and caption, which have no box wording to hold
    // here.
    requests.push_back({Kind::OpenDialog, defaultSuffix, filter, title, start});
    return NextFileName();
}

std::optional<QString> ScriptedDesktop::SaveFileName(QWidget*, const QString& title,
                                                     const QString& defaultSuffix,
                                                     const QString& filter, const QString& start) {
    requests.push_back({Kind::SaveDialog, defaultSuffix, filter, title, start});
    return NextFileName();
}

std::optional<QString> ScriptedDesktop::FolderName(QWidget*, const QString& title,
                                                   const QString& start) {
    // A folder dialog has no suffix or filter, so both fields stay empty.
    requests.push_back({Kind::FolderDialog, {}, {}, title, start});
    return NextFileName();
}

// The caller owns the printer and must handle null. Nothing is added to the requests.
std::unique_ptr<QPrinter> ScriptedDesktop::DefaultPrinter() {
    if (printerPdfPath.isEmpty()) return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // PDF output sends the pages to the file at printerPdfPath, which a test can then examine.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(printerPdfPath);
    return printer;
}

void ScriptedDesktop::ShowModal(QDialog& dialog) {
    requests.push_back({Kind::Modal, dialog.windowTitle(), dialog.objectName()});
    dialog.show(); // delivers the show event, as a modal showing does
    // Runs synchronously while the dialog is visible, so the test must do its work on the dialog
    // inside this call. Requests it causes come after the Modal entry. The check matters because
    // calling an empty std::function throws.
    if (whileModal) whileModal(dialog);
    dialog.hide();
}

} // namespace zunavrex
