#pragma once
// The printout of a run: on each page its title and page number, the timeline of the events
// the page lists (with its time axis and legend), then those events' lines and, beside them,
// the program's listing, continued from page to page. As many pages as the longer of the two
// needs; then, when given, the robot's path on the floor on a page of its own.

#include "model/user_message.h"
#include "sim/floor_path.h"
#include "sim/sim_event.h"

#include <QString>

#include <string>
#include <vector>

class QPrinter;

namespace zunavrex {

struct TimelineDocument {
    QString title; // print_texts::TimelineTitle
    int program = 0;
    const std::vector<SimEvent>* events = nullptr;
    std::vector<std::string> listing; // the program's listing lines, Windows-1252
    const FloorPath* floor = nullptr;  // the floor's page, when not null
    const FloorPath* comparedFloor = nullptr;
    QString floorTitle;
};

// Prints on a printer not yet begun. The message of a failure is PrintFailedMessage.
Result PrintTimeline(QPrinter& printer, const TimelineDocument& document);

} // namespace zunavrex
