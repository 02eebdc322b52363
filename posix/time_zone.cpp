/*
 * Puts the process on UTC through TZ and converts timestamps without shared state.
 */
#include "posix/time_zone.h"

#include <cstdlib>

namespace zunavrex {

void UseUtcTimeZone() {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
}

std::tm UtcCalendar(std::time_t seconds) {
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    return utc;
}

} // namespace zunavrex
