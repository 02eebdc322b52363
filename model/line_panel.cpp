/*
 * Turns a stored line back into the panel entry that would build it: the code is searched among
 * the panel's actions, then flag bytes become booleans and numbers become decimal text.
 */
#include "model/line_panel.h"

#include <string>

namespace zunavrex {

int ActionIndexOf(std::int32_t code) {
    for (int action = 0; action < kActionCount; ++action)
        if (ActionCode(action) == code) return action;
    return -1;
}

LineEntry EntryFor(const item& line) {
    LineEntry e;
    e.action = ActionIndexOf(line.code);
    // Any nonzero byte counts as checked.
    e.checkDc1 = line.dc1 != 0;
    e.checkDc2 = line.dc2 != 0;
    e.checkStepper = line.stepper != 0;
    e.dc1Plus = line.dc1Plus != 0;
    e.dc2Plus = line.dc2Plus != 0;
    e.debugOn = line.debugOn != 0;
    e.nbPas = std::to_string(line.steps);
    e.speed = std::to_string(line.speed);
    e.delais = std::to_string(line.delay);
    e.label = LabelOf(line);
    return e;
}

} // namespace zunavrex
