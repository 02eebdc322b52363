#pragma once
// The printout's user texts, Windows-1252, each a whole sentence written as it reads in
// print_texts.cpp, the one place that holds them, with numbered placeholders filled by
// FillText.

#include "model/user_message.h"

#include <QString>

#include <string>

namespace zunavrex {

// The print job's name, as the printing system lists it.
QString PrintJobTitle();
// The header printed above program `number`'s lines.
std::string PrintHeader(int number);
// The printing failed; with the printout's caption.
UserMessage PrintFailedMessage();
// There is no printer to print on; with the printout's caption.
UserMessage NoPrinterMessage();

// The timeline, drawn and printed.
namespace print_texts {
QString StepperRow();
QString LegendPlus();
QString LegendMinus();
QString LegendFreewheel();
QString LegendOff();
QString LegendDebug();
QString LegendStepper();
// Above a timeline: the file as given (none when empty), the program and the stepper's
// firmware.
QString TimelineTitle(const QString& file, int program, bool blockingStepper);
// The printout's headings.
QString TimelinePage(int page, int pages);
QString EventsHeading();
QString ListingHeading(int program);
} // namespace print_texts

} // namespace zunavrex
