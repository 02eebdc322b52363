#include "print/pdf_output.h"

#include <QHashSeed>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace zunavrex {

void UseReproduciblePdfOutput() {
    QHashSeed::setDeterministicGlobalSeed();
    if (SourceDateEpoch()) {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
}

std::optional<long long> SourceDateEpoch() {
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (text == nullptr || *text == '\0') return std::nullopt;
    const std::string_view s(text);
    long long seconds = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), seconds);
    if (error != std::errc() || end != s.data() + s.size() || seconds < 0) return std::nullopt;
    return seconds;
}

std::string PdfDate(long long seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    ::gmtime_r(&t, &utc);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "D:%Y%m%d%H%M%SZ", &utc);
    return std::string(text, n);
}

bool StampCreationDate(const std::string& path) {
    const std::optional<long long> epoch = SourceDateEpoch();
    if (!epoch) return true;
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    // The information dictionary comes first in the file.
    std::string head(4096, '\0');
    const ssize_t got = ::pread(fd, head.data(), head.size(), 0);
    head.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    static constexpr std::string_view kKey = "/CreationDate (";
    const std::size_t key = head.find(kKey);
    const std::size_t from = key == std::string::npos ? key : key + kKey.size();
    const std::size_t to = from == std::string::npos ? from : head.find(')', from);
    const std::string date = PdfDate(*epoch);
    // A date of another shape is left as it is: writing one of another length would move the
    // offsets the file's table gives.
    bool done = true;
    if (to != std::string::npos && to - from == date.size())
        done = ::pwrite(fd, date.data(), date.size(), static_cast<off_t>(from)) ==
               static_cast<ssize_t>(date.size());
    return ::close(fd) == 0 && done;
}

} // namespace zunavrex
