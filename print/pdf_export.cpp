/*
 * Has a caller's draw function paint an A4 PDF into a ReplacementFile's content path, then commits
 * it once the drawing, the trailer check and the date stamp have all succeeded. WritePdf stops at
 * the first step that fails and names it in a PdfOutcome, with the cause looked up while the
 * target still exists. ExportToPdf turns that outcome into a Result with a message for the user,
 * and ExportProgramsToPdf takes the same path with the program printout as its drawing.
 */
#include "print/pdf_export.h"

#include "model/texts.h"
#include "posix/replacement_file.h"
#include "print/pdf_output.h"
#include "print/printout.h"

#include <QByteArray>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include <cerrno>
#include <filesystem>

namespace zunavrex {

namespace {

// Why the target failed: its own error, else a full disk where it goes.
std::string CauseOf(const ReplacementFile& target, const std::string& path) {
    if (target.Error() != 0) return FileCause(target.Error());
    // The PDF writer says nothing of a failed write: a folder with no room left tells why.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(path, error).parent_path();
    const std::filesystem::space_info room = std::filesystem::space(folder, error);
    // Only a successful query that finds no room counts as a full disk; otherwise the cause stays
    // empty.
    if (!error && room.available == 0) return FileCause(ENOSPC);
    return {};
}

} // namespace

PdfOutcome WritePdf(const std::string& path, QPageLayout::Orientation orientation,
                    const std::function<Result(QPrinter&)>& draw) {
    ReplacementFile target(path);
    PdfOutcome outcome;
    if (!target.IsOpen()) {
        outcome.failed = PdfOutcome::Step::Create;
        outcome.cause = CauseOf(target, path);
        return outcome;
    }
    Result drawn;
    {
        // The inner block destroys the printer before the tail of its file is read below.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
        printer.setOutputFileName(QString::fromStdString(target.ContentPath()));
        drawn = draw(printer);
    }
    if (!drawn.ok) {
        outcome.failed = PdfOutcome::Step::Draw;
        // A failed Result must hold at least one error, since front() needs a non-empty list.
        outcome.drawing = drawn.errors.front();
        outcome.cause = CauseOf(target, path);
        return outcome;
    }
    // The PDF writer does not report a failed write; a complete file ends with its trailer.
    if (!QByteArray::fromStdString(target.Tail(64)).trimmed().endsWith("%%EOF") ||
        !StampCreationDate(target.ContentPath()) || !target.Commit()) {
        // The conditions above run left to right and stop at the first failure, so Commit() is
        // reached last and only for a complete, stamped file.
        outcome.failed = PdfOutcome::Step::Write;
        outcome.cause = CauseOf(target, path);
    }
    return outcome;
}

Result ExportProgramsToPdf(const ProgramSet& programs, const std::string& path) {
    return ExportToPdf(path, QPageLayout::Portrait,
                       [&programs](QPrinter& p) { return PrintAllPrograms(p, programs); });
}

Result ExportToPdf(const std::string& path, QPageLayout::Orientation orientation,
                   const std::function<Result(QPrinter&)>& draw) {
    const PdfOutcome outcome = WritePdf(path, orientation, draw);
    UserMessage m;
    switch (outcome.failed) {
    case PdfOutcome::Step::Done:
        return {true, {}};
    case PdfOutcome::Step::Create:
        m = SaveCannotCreateMessage();
        break;
    case PdfOutcome::Step::Draw:
        m = outcome.drawing;
        break;
    case PdfOutcome::Step::Write:
        m = SaveWriteFailedMessage();
        break;
    }
    // Also overrides the file and cause of a message that came from the drawing.
    m.file = path;
    m.cause = outcome.cause;
    return Result::Failure(std::move(m));
}

} // namespace zunavrex
