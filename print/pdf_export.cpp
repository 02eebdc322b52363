#include "print/pdf_export.h"

#include "model/texts.h"
#include "posix/replacement_file.h"
#include "print/printout.h"

#include <QByteArray>
#include <QPageSize>
#include <QPrinter>
#include <QString>

namespace zunavrex {

Result ExportProgramsToPdf(const ProgramSet& programs, const std::string& path) {
    ReplacementFile target(path);
    const auto failure = [&path, &target](UserMessage m) {
        m.file = path;
        if (target.Error() != 0) m.cause = FileCause(target.Error());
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
    if (!printed.ok) return printed;
    // The PDF writer does not report a failed write; a complete file ends with its trailer.
    if (!QByteArray::fromStdString(target.Tail(64)).trimmed().endsWith("%%EOF") || !target.Commit())
        return failure(SaveWriteFailedMessage());
    return {true, {}};
}

} // namespace zunavrex
