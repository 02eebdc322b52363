/*
 * Fixes what would make two runs write different PDF bytes: the process's hash seed, and the
 * creation date, which is overwritten in the finished file. UseReproduciblePdfOutput changes
 * process-wide state, while StampCreationDate works on one file after the printer has written it.
 * Both take the date from SourceDateEpoch, which reads the environment at each call.
 */
#include "print/pdf_output.h"

#include <QHashSeed>

#include "posix/in_place_file.h"
#include "posix/time_zone.h"

#include <charconv>
#include <cstdlib>
#include <ctime>

namespace zunavrex {

void UseReproduciblePdfOutput() {
    QHashSeed::setDeterministicGlobalSeed();
    if (SourceDateEpoch()) {
        UseUtcTimeZone();
    }
}

std::optional<long long> SourceDateEpoch() {
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (text == nullptr || *text == '\0') return std::nullopt;
    const std::string_view s(text);
    long long seconds = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), seconds);
    // The whole text must be a number: "12x", "-5" and a value too large for long long all count
    // as not set.
    if (error != std::errc() || end != s.data() + s.size() || seconds < 0) return std::nullopt;
    return seconds;
}

std::string PdfDate(long long seconds) {
    const std::tm utc = UtcCalendar(static_cast<std::time_t>(seconds));
    char text[32];
    // Always UTC, hence the fixed Z: 0 gives "D:19700101000000Z", 17 characters.
    const std::size_t n = std::strftime(text, sizeof text, "D:%Y%m%d%H%M%SZ", &utc);
    return std::string(text, n);
}

bool StampCreationDate(const std::string& path) {
    const std::optional<long long> epoch = SourceDateEpoch();
    if (!epoch) return true;
    InPlaceFile file(path);
    if (!file.IsOpen()) return false;
    // The information dictionary comes first in the file.
    const std::string head = file.ReadAt(0, 4096);
    static constexpr std::string_view kKey = "/CreationDate (";
    const std::size_t key = head.find(kKey);
    // npos is carried through both searches, so a missing key or parenthesis ends in no write.
    const std::size_t from = key == std::string::npos ? key : key + kKey.size();
    const std::size_t to = from == std::string::npos ? from : head.find(')', from);
    const std::string date = PdfDate(*epoch);
    // A date of another shape is left as it is: writing one of another length would move the
    // offsets the file's table gives.
    bool done = true;
    if (to != std::string::npos && to - from == date.size())
        done = file.WriteAt(from, date);
    // Close() stands first so that it runs even after a failed write.
    return file.Close() && done;
}

} // namespace zunavrex
