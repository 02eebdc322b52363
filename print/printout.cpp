/*
 * Prints programs on a QPrinter, one job per call. RunJob holds the painter, the surface and the
 * layout for the length of a job, and the public functions hand it a callback that sends their
 * programs to the layout. Trouble on the way is not reported at once: RunJob gathers it from the
 * layout, the painter and the printer when the job ends.
 */
#include "print/printout.h"

#include "model/texts.h"
#include "print/page_layout.h"
#include "print/print_texts.h"
#include "print/printer_surface.h"

#include <QPainter>
#include <QPrinter>

#include <functional>

namespace zunavrex {

namespace {

// Runs one job: the title, a painter from the top of the first page, then `body`.
Result RunJob(QPrinter& printer, const std::function<void(PageLayout&)>& body) {
    printer.setDocName(PrintJobTitle());
    QPainter painter;
    if (!painter.begin(&printer)) return Result::Failure(PrintFailedMessage());
    PrinterSurface surface(printer, painter);
    PageLayout layout(surface);
    body(layout);
    // Ending the painter finishes the document, so the printer's state is read only after it.
    const bool ended = painter.end();
    if (!layout.Ok() || !ended || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted)
        return Result::Failure(PrintFailedMessage());
    return {true, {}};
}

} // namespace

Result PrintCurrentProgram(QPrinter& printer, const ProgramSet& programs, int program) {
    // Checked before RunJob, so a bad index never starts a job.
    if (program < 0 || program >= kProgramCount) return Result::Failure(NoProgramSelectedMessage());
    return RunJob(printer, [&](PageLayout& layout) {
        layout.PrintHeadedProgram(PrintHeader(program), programs, program);
    });
}

Result PrintAllPrograms(QPrinter& printer, const ProgramSet& programs) {
    return RunJob(printer, [&](PageLayout& layout) {
        for (int i = 0; i < kProgramCount; ++i) {
            if (programs.Count(i) == 0) continue;
            layout.PrintHeadedProgram(PrintHeader(i + 1), programs, i);
            layout.AdvanceLine();
        }
    });
}

} // namespace zunavrex
