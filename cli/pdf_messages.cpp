/*
 * Maps the step at which a PDF export stopped to its message and exit status. Failures to create
 * or write take a fixed sentence, while a drawing failure brings its own message.
 */
#include "cli/pdf_messages.h"

#include "cli/cli_texts.h"

namespace zunavrex {

int ReportPdf(const PdfOutcome& outcome, const std::string& pdf, Terminal& terminal) {
    switch (outcome.failed) {
    case PdfOutcome::Step::Done:
        return 0;
    case PdfOutcome::Step::Create:
        terminal.ErrorNaming(cli_texts::CannotCreate(), pdf, outcome.cause);
        break;
    case PdfOutcome::Step::Draw: {
        // Copied because the outcome is const and the message still needs its file and cause.
        UserMessage failed = outcome.drawing;
        failed.file = pdf;
        failed.cause = outcome.cause;
        terminal.Error(failed);
        break;
    }
    case PdfOutcome::Step::Write:
        terminal.ErrorNaming(cli_texts::WriteFailed(), pdf, outcome.cause);
        break;
    }
    return 2;
}

} // namespace zunavrex
