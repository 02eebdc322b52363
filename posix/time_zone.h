#pragma once
// The process's time zone and the calendar in UTC.

#include <ctime>

namespace zunavrex {

// From now on local times are UTC, whatever TZ said (a reproducible output's dates).
void UseUtcTimeZone();
// The calendar date and time in UTC of a count of seconds since 1970, safe from any thread.
std::tm UtcCalendar(std::time_t seconds);

} // namespace zunavrex
