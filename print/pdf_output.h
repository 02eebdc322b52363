#pragma once
// The same programs give the same PDF bytes. Qt's PDF writer lays out its font objects in the
// order of a hash table, which changes with every process's random hash seed, and dates the
// file with the time it is made. The seed is fixed here; the date is taken from
// SOURCE_DATE_EPOCH (seconds since 1970, UTC) when it is set.

#include <optional>
#include <string>
#include <string_view>

namespace zunavrex {

// Fixes the seed of Qt's hash tables and, when SOURCE_DATE_EPOCH is set, makes the process's
// local time UTC, as the date written then is. To be called first in main, before any Qt
// object is made.
void UseReproduciblePdfOutput();

// SOURCE_DATE_EPOCH, when it is set to a number of seconds.
std::optional<long long> SourceDateEpoch();

// The PDF date string of `seconds` since 1970, UTC: "D:YYYYMMDDHHMMSSZ".
std::string PdfDate(long long seconds);

// Puts SOURCE_DATE_EPOCH's date in place of the creation date of the PDF file at `path`, as
// Qt wrote it (in UTC, so of the same length: no offset in the file moves). True when done or
// when SOURCE_DATE_EPOCH is not set; false when the file cannot be written.
bool StampCreationDate(const std::string& path);

} // namespace zunavrex
