/*
 * Turns graded files into a printed report by sending lines of text to a PageLayout, which decides
 * where pages break. PrintGradeReport owns the painter, surface and layout for the length of the
 * job, and GradePrinter walks the document: the class table first, then a section per file. Nearly
 * all body text passes through Wrapped, so long strings become several layout lines before they
 * are drawn. File names are converted to Windows-1252, the encoding the surface draws. A refused
 * page is not reported along the way: the layout stops drawing and the outcome is checked once at
 * the end.
 */
#include "print/grade_printout.h"

#include "analysis/analyse.h"
#include "grade/grade_texts.h"
#include "model/cp1252.h"
#include "model/texts.h"
#include "print/page_layout.h"
#include "print/print_texts.h"
#include "print/printer_surface.h"

#include <QPainter>
#include <QPrinter>

namespace zunavrex {

namespace {

// A line of the small font holds about this many characters across the printable width; a
// longer text goes on over several lines, cut between words.
constexpr std::size_t kLineCharacters = 110;

// Returns at least one line, an empty one for empty text, so callers may take front() unchecked.
std::vector<std::string> Wrapped(const std::string& text, std::size_t width = kLineCharacters) {
    std::vector<std::string> lines;
    std::string rest = text;
    while (rest.size() > width) {
        // The search includes index `width` itself, so a line of exactly `width` characters stays
        // whole. With width 55 and spaces at 50 and 58, the cut falls at 50.
        std::size_t cut = rest.rfind(' ', width);
        // With no space to cut at, or only a leading one that would give an empty line, the word
        // is split at `width`.
        if (cut == std::string::npos || cut == 0) cut = width;
        lines.push_back(rest.substr(0, cut));
        rest = rest.substr(cut);
        while (!rest.empty() && rest.front() == ' ')
            rest.erase(0, 1);
    }
    lines.push_back(rest);
    return lines;
}

// Text that can't be converted is passed on as its UTF-8 bytes.
std::string Cp1252Name(const std::string& utf8) {
    return Utf8ToCp1252(utf8).value_or(utf8);
}

// Keeps references only, so the layout and document must outlive it; the document's setup and
// grades must not be null.
class GradePrinter {
  public:
    GradePrinter(PageLayout& layout, const GradeDocument& doc) : layout_(layout), doc_(doc) {}

    void Print() {
        ClassPage();
        for (const FileGrade& g : *doc_.grades)
            FilePages(g);
    }

  private:
    std::string Name(const std::string& file) const {
        return Cp1252Name(doc_.name ? doc_.name(file) : file);
    }

    // Each wrapped line is placed separately, so a long text may continue on the next page.
    void Text(const std::string& text, double indent = kLeftMargin) {
        for (const std::string& line : Wrapped(text))
            layout_.PrintColumns({{indent, line}});
    }

    void ClassPage() {
        const GradeSetup& setup = *doc_.setup;
        layout_.PrintHeader(grade_texts::ClassTitle());
        layout_.AdvanceLine();
        if (setup.referenceFile) Text(grade_texts::ReferenceLine(Cp1252Name(*setup.referenceFile)));
        if (setup.expectationsFile)
            Text(grade_texts::ExpectationsLine(Cp1252Name(*setup.expectationsFile)));
        std::size_t conforming = 0;
        for (const FileGrade& g : *doc_.grades)
            conforming += g.Conforms();
        Text(grade_texts::Summary(conforming, doc_.grades->size()));
        layout_.AdvanceLine();
        layout_.PrintColumns({{kLeftMargin, grade_texts::FileColumn()},
                              {0.45, grade_texts::ConformingColumn()},
                              {0.57, grade_texts::ResultsColumn()}},
                             TextStyle::Header);
        for (const FileGrade& g : *doc_.grades) {
            std::string results;
            for (const ProgramGrade& p : g.programs)
                results += (results.empty() ? "" : " ; ") + std::to_string(p.program) + " : " +
                           ResultWords(p.result);
            // A file without programs still gets a row, since Wrapped("") yields one empty line.
            const std::vector<std::string> resultLines = Wrapped(results, 55);
            std::string name = Name(g.file);
            // Keeps the end of a long name: 60 characters become "..." plus the last 47, 50 in
            // all.
            if (name.size() > 50) name = "..." + name.substr(name.size() - 47);
            layout_.PrintColumns(
                {{kLeftMargin, name},
                 {0.45, std::to_string(g.Conforming()) + "/" + std::to_string(g.programs.size())},
                 {0.57, resultLines.front()}});
            for (std::size_t k = 1; k < resultLines.size(); ++k)
                layout_.PrintColumns({{0.57, resultLines[k]}});
        }
    }

    void FilePages(const FileGrade& g) {
        layout_.BreakPage();
        layout_.PrintHeader(grade_texts::FileTitle(Name(g.file)));
        // `warnings` is read whenever `errors` is set, so both must be set together.
        if (g.errors) Text(grade_texts::Counts(*g.errors, *g.warnings));
        ProgramSet programs;
        // Loads by the file's own name, not its report name; without error counts, loading is not
        // attempted.
        const bool listed = g.errors && LoadGradedPrograms(g.file, programs);
        std::vector<Finding> findings;
        if (listed) findings = AnalysePrograms(programs);
        for (const ProgramGrade& p : g.programs) {
            layout_.AdvanceLine();
            layout_.PrintHeader(grade_texts::ProgramResult(p.program, ResultWords(p.result)));
            if (p.result == GradeResult::DoesNotCompile || p.result == GradeResult::Unreadable)
                Text(p.detail);
            if (!p.difference.empty()) Text(p.difference);
            for (const ExpectationOutcome& o : p.expectations)
                Text(grade_texts::ExpectationLine(o.holds, o.expectation->text,
                                                  o.holds ? o.measured : o.failure));
            // Without loaded programs, the result and expectations above still print, but no
            // listing or findings.
            if (!listed) continue;
            layout_.AdvanceLine();
            Text(grade_texts::ListingTitle(programs.Count(p.program)));
            int n = 0;
            for (const item& it : programs.Items(p.program))
                Text(ListingLine(++n, it), kLeftMargin + 0.03);
            bool any = false;
            // The findings cover the whole file, so they are filtered by program here, and the
            // title waits for the first match.
            for (const Finding& f : findings) {
                if (f.program != p.program) continue;
                if (!any) Text(grade_texts::FindingsTitle());
                any = true;
                Text(FindingLine(f), kLeftMargin + 0.03);
            }
        }
    }

    PageLayout& layout_;
    const GradeDocument& doc_;
};

} // namespace

Result PrintGradeReport(QPrinter& printer, const GradeDocument& document) {
    printer.setDocName(PrintJobTitle());
    QPainter painter;
    if (!painter.begin(&printer)) return Result::Failure(PrintFailedMessage());
    PrinterSurface surface(printer, painter);
    PageLayout layout(surface);
    GradePrinter(layout, document).Print();
    // Ended before the test, so that a layout failure can't short-circuit past it and the
    // printer's state is read after the job closes.
    const bool ended = painter.end();
    if (!layout.Ok() || !ended || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted)
        return Result::Failure(PrintFailedMessage());
    return {true, {}};
}

} // namespace zunavrex
