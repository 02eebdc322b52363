#include "print/pdf_export.h"

#include "model/texts.h"
#include "posix/replacement_file.h"
#include "print/printout.h"

#include <QByteArray>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include <cerrno>
#include <filesystem>

namespace zunavrex {

std::string PdfFailureCause(const ReplacementFile& target, const std::string& path) {
    if (target.Error() != 0) return FileCause(target.Error());
    // The PDF writer says nothing of a failed write: a folder with no room left tells why.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(path, error).parent_path();
    const std::filesystem::space_info room = std::filesystem::space(folder, error);
    if (!error && room.available == 0) return FileCause(ENOSPC);
    return {};
}

Result ExportProgramsToPdf(const ProgramSet& programs, const std::string& path) {
    ReplacementFile target(path);
    const auto failure = [&path, &target](UserMessage m) {
        m.file = path;
        m.cause = PdfFailureCause(target, path);
        return Result::Failure(std::move(m));
    };
    if (!target.IsOpen()) return failure(SaveCannotCreateMessage());
    Result printed;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(QString::fromStdString(target.ContentPath()));
        printed = PrintAllPrograms(printer, programs);
    }
    if (!printed.ok) {
        UserMessage failed = printed.errors.front();
        failed.file = path;
        failed.cause = PdfFailureCause(target, path);
        return Result::Failure(std::move(failed));
    }
    // The PDF writer does not report a failed write; a complete file ends with its trailer.
    if (!QByteArray::fromStdString(target.Tail(64)).trimmed().endsWith("%%EOF") || !target.Commit())
        return failure(SaveWriteFailedMessage());
    return {true, {}};
}

} // namespace zunavrex
