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
// The robot's path at real size would take `pages` pages, more than `most`.
UserMessage RealSizeTooLargeMessage(long pages, long most);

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

// The robot on the floor.
QString Centimetres(long cm); // "20 cm"
QString FloorStart();
QString FloorEnd();
// "Sol - a.pgm - Programme n°0 - vitesse 100 mm/s, ..."; without the file when it is empty.
QString FloorTitle(const QString& file, int program, const QString& robot);
// The place of a page of the path at real size: "page 2/6, colonne 2, rangée 1".
QString FloorPagePlace(int page, int pages, int column, int row);
// The fitted page's scale: "Échelle 1:12".
QString FloorScale(long ratio);
QString RealSizeNote(); // how to put the pages together
} // namespace print_texts

} // namespace zunavrex
