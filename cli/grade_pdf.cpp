/*
 * Prepares the grading, grades the files, then draws the report into the PDF named by --pdf. A
 * failed preparation or PDF decides the exit status before the grades do.
 */
#include "cli/grade_pdf.h"

#include "cli/commands.h"
#include "cli/pdf_messages.h"
#include "cli/terminal.h"
#include "print/grade_printout.h"

#include <QPageLayout>
#include <QPrinter>

namespace zunavrex {

int PrintGradePdf(const CommandLine& line, Terminal& terminal) {
    GradeSetup setup;
    std::vector<std::string> files;
    // zunavrexc said already why the arguments are wrong: only the exit status is given.
    if (const std::optional<int> failed = PrepareGradeCommand(line, terminal, setup, files))
        return *failed;
    const std::vector<FileGrade> grades = GradeFiles(setup, files, GradeJobs(line));
    GradeDocument doc;
    // The document holds only pointers, so the setup and the grades must live until WritePdf has
    // returned.
    doc.setup = &setup;
    doc.grades = &grades;
    const std::string pdf = *line.Text("--pdf");
    const PdfOutcome outcome = WritePdf(pdf, QPageLayout::Portrait, [&doc](QPrinter& printer) {
        return PrintGradeReport(printer, doc);
    });
    if (ReportPdf(outcome, pdf, terminal) != 0) return 2;
    return GradeExitCode(grades);
}

} // namespace zunavrex
