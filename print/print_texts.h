#pragma once
// The printout's user texts, Windows-1252, written as they read in print_texts.cpp, the one
// place that holds them.

#include "model/user_message.h"

#include <QString>

#include <string>

namespace zunavrex {

QString PrintJobTitle();             // "Zunavrex1"
std::string PrintHeader(int number); // "Programme:" + number
UserMessage PrintFailedMessage();    // "L'impression a échoué", caption "Erreur d'impression"
UserMessage NoPrinterMessage();      // "Aucune imprimante n'est installée", same caption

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
