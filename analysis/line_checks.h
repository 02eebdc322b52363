#pragma once
// Findings about one line alone: motor actions that name no motor, a stepper move of no step,
// and fields holding values the action panel cannot produce (a file can hold them).

#include "analysis/finding.h"
#include "model/item.h"

#include <vector>

namespace zunavrex {

void CheckLineFields(const item& it, int program, int line, std::vector<Finding>& out);

} // namespace zunavrex
