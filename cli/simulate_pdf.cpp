/*
 * Runs one program of the given file in the simulator, then gathers its events and, unless the
 * source is HEX, its listing into one document printed as a landscape PDF. A load failure returns
 * before anything is simulated, and a print failure outranks the way the run ended.
 */
#include "cli/simulate_pdf.h"

#include "cli/commands.h"
#include "cli/pdf_messages.h"

#include "cli/cli.h"
#include "cli/terminal.h"
#include "model/texts.h"
#include "print/print_texts.h"
#include "print/timeline_printout.h"
#include "sim/simulator.h"

#include <QPageLayout>
#include <QPrinter>

namespace zunavrex {

namespace {

// A run printed keeps at most this many events (and its stop): some 2,500 pages.
constexpr std::size_t kPrintedEvents = 100000;

} // namespace

int PrintSimulationPdf(const CommandLine& line, Terminal& terminal) {
    RunSource source;
    if (const int failed = LoadSimulatedFile(line.File(), source, terminal)) return failed;
    const SimOptions options = SimulationOptions(line);
    const int program = static_cast<int>(line.Number("-p").value_or(0));
    Simulator sim(*source.image, *source.starts, *source.origins, program, options);
    sim.SetEventLimit(kPrintedEvents);
    sim.Run();

    TimelineDocument doc;
    doc.title = print_texts::TimelineTitle(QString::fromStdString(line.File()), program,
                                           options.blockingStepper);
    doc.program = program;
    // The document holds only a pointer to the events, so sim has to outlive the WritePdf call
    // below.
    doc.events = &sim.Events();
    int n = 0;
    // The pre-increment numbers lines from 1: the first item is passed as 1, the second as 2.
    if (!source.hex)
        for (const item& it : source.programs.Items(program))
            doc.listing.push_back(ListingLine(++n, it));

    // Callers must come here only when --pdf has a value, since the optional is dereferenced
    // directly.
    const std::string pdf = *line.Text("--pdf");
    const PdfOutcome outcome = WritePdf(pdf, QPageLayout::Landscape, [&doc](QPrinter& printer) {
        return PrintTimeline(printer, doc);
    });
    if (ReportPdf(outcome, pdf, terminal) != 0) return 2;
    return sim.Stop().Normal() ? 0 : 3;
}

} // namespace zunavrex
