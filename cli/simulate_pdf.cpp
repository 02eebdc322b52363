#include "cli/simulate_pdf.h"

#include "cli/cli.h"
#include "cli/run_source.h"
#include "cli/terminal.h"
#include "model/texts.h"
#include "posix/replacement_file.h"
#include "print/print_texts.h"
#include "print/timeline_printout.h"
#include "sim/simulator.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace zunavrex {

namespace {

// A run printed keeps at most this many events (and its stop): some 2,500 pages.
constexpr std::size_t kPrintedEvents = 100000;

} // namespace

int PrintSimulationPdf(const CommandLine& line, Terminal& terminal) {
    RunSource source;
    switch (LoadRunSource(line.File(), source, terminal)) {
    case RunSourceLoad::Unreadable:
        return 2;
    case RunSourceLoad::DoesNotCompile:
        return 1;
    case RunSourceLoad::Loaded:
        break;
    }
    SimOptions options;
    if (const auto until = line.Number("--until")) options.timeLimitMs = *until;
    if (const auto stack = line.Number("--stack")) options.stackLimit = static_cast<int>(*stack);
    options.blockingStepper = line.Has("--blocking-stepper");
    const int program = static_cast<int>(line.Number("-p").value_or(0));
    Simulator sim(*source.image, *source.starts, *source.origins, program, options);
    sim.SetEventLimit(kPrintedEvents);
    sim.Run();

    TimelineDocument doc;
    doc.title = print_texts::TimelineTitle(QString::fromStdString(line.File()), program,
                                           options.blockingStepper);
    doc.program = program;
    doc.events = &sim.Events();
    int n = 0;
    if (!source.hex)
        for (const item& it : source.programs.Items(program))
            doc.listing.push_back(ListingLine(++n, it));

    // The printer draws into the new content of the target, which replaces it only once the
    // whole PDF is there.
    const std::string pdf = *line.Text("--pdf");
    ReplacementFile target(pdf);
    if (!target.IsOpen()) {
        terminal.ErrorNaming(cli_texts::CannotCreate(), pdf, FileCause(target.Error()));
        return 2;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFileName(QString::fromStdString(target.ContentPath()));
    const Result printed = PrintTimeline(printer, doc);
    if (!printed.ok) {
        terminal.Error(printed.errors.front());
        return 2;
    }
    if (!QByteArray::fromStdString(target.Tail(64)).trimmed().endsWith("%%EOF") ||
        !target.Commit()) {
        terminal.ErrorNaming(cli_texts::WriteFailed(), pdf,
                             target.Error() != 0 ? FileCause(target.Error()) : std::string());
        return 2;
    }
    return sim.Stop().Normal() ? 0 : 3;
}

} // namespace zunavrex
