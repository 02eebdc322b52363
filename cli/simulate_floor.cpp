/*
 * Runs a program on the virtual robot and draws the path it takes on the floor, as an SVG, a PDF
 * or both. The run comes first: the simulator's events feed a FloorPath, and both drawings are
 * then made from that one finished path. The exit code speaks of the run only when the requested
 * drawings were written; an error on the way returns earlier.
 */
#include "cli/simulate_floor.h"

#include "cli/commands.h"
#include "cli/pdf_messages.h"
#include "cli/terminal.h"
#include "model/cp1252.h"
#include "posix/replacement_file.h"
#include "print/floor_paint.h"
#include "print/floor_printout.h"
#include "print/pdf_export.h"
#include "print/print_texts.h"
#include "sim/simulator.h"

#include <QBuffer>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>

namespace zunavrex {

namespace {

// The SVG's page, in its units: a screen's size.
const QSize kSvgSize(1000, 750);

// The drawing as the window's SVG export makes it, through the same painter drawing as the
// PDF, written through a safe replacement of the file named.
bool WriteSvg(const std::string& name, const FloorFrame& frame, Terminal& terminal) {
    // The SVG is built in memory, so the file named is not opened until the drawing is finished.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(kSvgSize);
    svg.setViewBox(QRect(QPoint(0, 0), kSvgSize));
    svg.setTitle(frame.title);
    {
        // The painter has to end before `bytes` is read, because QSvgGenerator writes the document
        // out when painting ends; the inner block sees to that.
        QPainter p(&svg);
        // Fitting changes the frame, so it works on a copy.
        FloorFrame fitted = frame;
        FitFloor(fitted, QRectF(QPoint(0, 0), kSvgSize));
        PaintFloor(p, QRectF(QPoint(0, 0), kSvgSize), fitted);
    }
    ReplacementFile file(name);
    if (!file.IsOpen()) {
        terminal.ErrorNaming(cli_texts::CannotCreate(), name,
                             file.Error() != 0 ? FileCause(file.Error()) : std::string());
        return false;
    }
    // The replacement takes the whole drawing in one go; an error number of 0 means there is no
    // cause to add.
    if (!file.Commit(bytes.toStdString())) {
        terminal.ErrorNaming(cli_texts::WriteFailed(), name,
                             file.Error() != 0 ? FileCause(file.Error()) : std::string());
        return false;
    }
    return true;
}

} // namespace

// The robot's settings are checked before the file is loaded, so a bad one ends the command
// without compiling.
int DrawSimulationFloor(const CommandLine& line, Terminal& terminal) {
    const std::optional<RobotGeometry> robot = SimulationRobot(line, terminal);
    if (!robot) return 2;
    RunSource source;
    if (const int failed = LoadSimulatedFile(line.File(), source, terminal)) return failed;
    const int program = static_cast<int>(line.Number("-p").value_or(0));
    Simulator sim(*source.image, *source.starts, *source.origins, program,
                  SimulationOptions(line));
    // Only the changes of the motors are kept, not the events.
    FloorPath path(*robot);
    // The sink holds a reference to `path`, and it has to be set before the run for the path to
    // fill.
    sim.SetSink([&path](const SimEvent& e) { path.Add(e); });
    sim.Run();

    const QString title = print_texts::FloorTitle(
        QString::fromStdString(line.File()), program,
        QString::fromStdString(Cp1252ToUtf8(RobotWords(*robot))));
    if (const auto svg = line.Text("--floor-svg")) {
        FloorFrame frame;
        // The frame only points at the path, which lives until the function returns.
        frame.path = &path;
        frame.title = title;
        frame.scaleBar = true;
        // A failed SVG ends the command here, before a PDF is tried.
        if (!WriteSvg(*svg, frame, terminal)) return 2;
    }
    if (const auto pdf = line.Text("--floor-pdf")) {
        FloorDocument doc;
        doc.title = title;
        doc.path = &path;
        doc.realSize = line.Has("--real-size");
        const PdfOutcome outcome = WritePdf(*pdf, FloorOrientation(doc), [&doc](QPrinter& printer) {
            return PrintFloor(printer, doc);
        });
        if (ReportPdf(outcome, *pdf, terminal) != 0) return 2;
    }
    return sim.Stop().Normal() ? 0 : 3;
}

} // namespace zunavrex
