#pragma once
// The way back from a line to the action panel: which action made it and the values its
// controls show, so that a line can be loaded, changed and put back in place.

#include "model/item.h"
#include "model/line_entry.h"
#include "model/user_message.h"

#include <cstdint>

namespace zunavrex {

// The RadioAction index whose line has `code`; -1 for an unknown code.
int ActionIndexOf(std::int32_t code);

// The panel as it would be to build `line` again: its action and every value it holds, numbers
// written in decimal. BuildLine of the result gives `line` back, for any line the panel makes.
LineEntry EntryFor(const item& line);

} // namespace zunavrex
