#pragma once
// PDF files through the safe replacement: the printer draws into the target's new content,
// which replaces the target only once the whole PDF is there, so a failure leaves an earlier
// PDF as it was and nothing in the temporary folder. The printout of the programs, the printed
// timeline and the editor's export all go this way.

#include "model/program_set.h"
#include "model/user_message.h"

#include <QPageLayout>

#include <functional>
#include <string>

class QPrinter;

namespace zunavrex {

// How writing a PDF ended, and the French cause where one is known (a full disk included).
struct PdfOutcome {
    enum class Step { Done, Create, Draw, Write };
    Step failed = Step::Done;
    UserMessage drawing; // what `draw` gave back, when the drawing failed
    std::string cause;
    bool ok() const { return failed == Step::Done; }
};

// An A4 PDF at `path` of what `draw` paints on the printer; the creation date is
// SOURCE_DATE_EPOCH's when it is set.
PdfOutcome WritePdf(const std::string& path, QPageLayout::Orientation orientation,
                    const std::function<Result(QPrinter&)>& draw);

// What `draw` paints, as a PDF at `path`: a failure names the file and its cause, the earlier
// file intact.
Result ExportToPdf(const std::string& path, QPageLayout::Orientation orientation,
                   const std::function<Result(QPrinter&)>& draw);

// The printout of every program (the editor's "Exporter en PDF ...").
Result ExportProgramsToPdf(const ProgramSet& programs, const std::string& path);

} // namespace zunavrex
