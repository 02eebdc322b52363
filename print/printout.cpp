#include "printout.h"

#include "page_layout.h"
#include "printer_surface.h"

#include <QPainter>
#include <QPrinter>

#include <functional>

namespace zunavrex {

namespace {

const char* const kJobTitle = "Zunavrex1";
const char* const kPrintCaption = "Erreur d'impression";
const char* const kPrintFailed = "L'impression a \xE9"
                                 "chou\xE9";
const char* const kNoProgram = "Selectionnez un num\xE9ro de programme";
const char* const kInputCaption = "Erreur de saisie";

PrintResult Failure(const char* text, const char* caption) {
    return {false, {text, caption}};
}

// Runs one job: the title, a painter from the top of the first page, then `body`.
PrintResult RunJob(QPrinter& printer, const std::function<void(PageLayout&)>& body) {
    printer.setDocName(QString::fromLatin1(kJobTitle));
    QPainter painter;
    if (!painter.begin(&printer)) return Failure(kPrintFailed, kPrintCaption);
    PrinterSurface surface(printer, painter);
    PageLayout layout(surface);
    body(layout);
    const bool ended = painter.end();
    if (!layout.Ok() || !ended || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted)
        return Failure(kPrintFailed, kPrintCaption);
    return {true, {}};
}

} // namespace

PrintResult PrintCurrentProgram(QPrinter& printer, const ProgramSet& programs, int program) {
    if (program < 0 || program >= kProgramCount) return Failure(kNoProgram, kInputCaption);
    return RunJob(printer, [&](PageLayout& layout) {
        layout.PrintHeadedProgram("Programme:" + std::to_string(program), programs, program);
    });
}

PrintResult PrintAllPrograms(QPrinter& printer, const ProgramSet& programs) {
    return RunJob(printer, [&](PageLayout& layout) {
        for (int i = 0; i < kProgramCount; ++i) {
            if (programs.Count(i) == 0) continue;
            layout.PrintHeadedProgram("Programme:" + std::to_string(i + 1), programs, i);
            layout.AdvanceLine();
        }
    });
}

} // namespace zunavrex
