/*
 * Turns a set of programs into its text form and back, and tells from a file's first bytes whether
 * it holds that form. Both ways of writing, one string or pieces for a callback, build their lines
 * with AppendTextLine. Reading fills a separate ProgramSet and moves it into the caller's after
 * the last line is accepted. The listing functions work in Windows-1252, so lines that are not
 * plain ASCII are converted on the way in and out. The file functions open the file, add its path
 * to the messages and leave the parsing to ReadTextForm.
 */
#include "model/text_form.h"

#include "model/cp1252.h"
#include "model/listing_text.h"
#include "model/texts.h"
#include "model/program_file.h"
#include "model/visible_text.h"
#include "posix/input_file.h"
#include "posix/replacement_file.h"

#include <charconv>
#include <optional>

namespace zunavrex {

namespace {

// CR counts as blank so that lines ending in CR LF trim clean. LF does not, as the callers split
// on it.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    std::size_t first = 0;
    while (first < s.size() && IsBlank(s[first]))
        ++first;
    std::size_t last = s.size();
    while (last > first && IsBlank(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}

// A text editor may start a UTF-8 file with a byte order mark; it is no part of the text.
std::string_view WithoutBom(std::string_view s) {
    return s.starts_with("\xEF\xBB\xBF") ? s.substr(3) : s;
}

// ASCII bytes are the same in UTF-8 and Windows-1252, so such a line skips the conversion. The
// cast matters where char is signed: a byte such as 0xE9 would otherwise compare as negative.
bool IsAscii(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

Result Failure(std::string text) {
    // Borrowed from the load message, so a fault inside the text carries the same caption as a
    // file that cannot be read.
    static const std::string caption = LoadIncoherentMessage().caption;
    return Result::Failure({std::move(text), caption});
}

// A line's text in Windows-1252 for a message, escaped where it holds control bytes.
std::string Shown(std::string_view utf8) {
    constexpr std::size_t kShownBytes = 80;
    std::string shown = ShownUtf8(utf8.substr(0, kShownBytes));
    if (utf8.size() > kShownBytes) shown += "...";
    return EscapedControls(shown);
}

} // namespace

namespace {

// One line of a program's text form, with its line end.
void AppendTextLine(std::string& utf8, std::string& line, const item& it, std::int32_t n,
                    LineNumbers numbers) {
    // `line` is the caller's scratch string; clearing it keeps its capacity for the next line.
    line.clear();
    // The number expected is the line's own when it is not to be shown.
    AppendListingText(line, it, numbers == LineNumbers::Kept ? n : it.number);
    if (IsAscii(line))
        utf8 += line;
    else
        utf8 += Cp1252ToUtf8(line);
    utf8 += '\n';
}

void AppendProgramHeader(std::string& utf8, int program) {
    // The empty line separates the programs for a human reader; ReadTextForm skips it.
    utf8 += '\n';
    utf8 += kTextFormProgramHeader;
    utf8 += std::to_string(program);
    utf8 += '\n';
}

} // namespace

void AppendProgramText(std::string& utf8, const ProgramSet& programs, int program,
                       LineNumbers numbers) {
    std::string line;
    // Positions count from 1, as ReadTextForm computes them with Count + 1. The two must agree, or
    // numbers left out here would come back changed.
    std::int32_t n = 0;
    for (const item& it : programs.Items(program))
        AppendTextLine(utf8, line, it, ++n, numbers);
}

std::string WriteTextForm(const ProgramSet& programs, LineNumbers numbers) {
    std::string out;
    // An estimate to spare reallocations, not a limit: 100 lines reserve 3,264 bytes.
    out.reserve(64 + 32 * programs.TotalLines());
    out += kTextFormFirstLine;
    out += '\n';
    for (int p = 0; p < kProgramCount; ++p) {
        // An empty program gets no header and still reads back empty, since the reader starts from
        // an empty set.
        if (programs.Count(p) == 0) continue;
        AppendProgramHeader(out, p);
        AppendProgramText(out, programs, p, numbers);
    }
    return out;
}

namespace {

// Serves both sources, which need a Count(p) and an Items(p) that a range-for can walk as items.
template <class Programs>
void WriteTextFormPieces(const Programs& programs, LineNumbers numbers,
                         const std::function<void(std::string_view)>& piece) {
    constexpr std::size_t kPiece = 64 * 1024;
    std::string out;
    // The size is tested after a whole line has been added, so a piece passes 64 KB by the end of
    // that line; the extra 1,024 bytes leave room for it.
    out.reserve(kPiece + 1024);
    out += kTextFormFirstLine;
    out += '\n';
    std::string line;
    for (int p = 0; p < kProgramCount; ++p) {
        if (programs.Count(p) == 0) continue;
        AppendProgramHeader(out, p);
        std::int32_t n = 0;
        for (const item& it : programs.Items(p)) {
            AppendTextLine(out, line, it, ++n, numbers);
            if (out.size() < kPiece) continue;
            // A piece ends at a line end. The view it gets lasts for the call alone, as the buffer
            // is cleared and reused right after.
            piece(out);
            out.clear();
        }
    }
    if (!out.empty()) piece(out);
}

} // namespace

void WriteTextForm(const ProgramSet& programs, LineNumbers numbers,
                   const std::function<void(std::string_view)>& piece) {
    WriteTextFormPieces(programs, numbers, piece);
}

void WriteTextForm(const ProgramFileView& programs, LineNumbers numbers,
                   const std::function<void(std::string_view)>& piece) {
    WriteTextFormPieces(programs, numbers, piece);
}

Result ReadTextForm(std::string_view utf8, ProgramSet& programs) {
    utf8 = WithoutBom(utf8);
    ProgramSet read;
    bool seen[kProgramCount] = {};
    int current = -1;
    int lineNumber = 0;
    bool first = true;
    while (!utf8.empty()) {
        const std::size_t end = utf8.find('\n');
        const std::string_view raw = utf8.substr(0, end);
        // A last line without LF is still read: `raw` then took all that was left, and the empty
        // view ends the loop.
        utf8 = end == std::string_view::npos ? std::string_view() : utf8.substr(end + 1);
        // Counted before blank lines are skipped, so the number in a message matches the one a
        // text editor shows.
        ++lineNumber;
        const std::string_view line = Trim(raw);
        if (line.empty()) continue;
        const bool isFirst = first;
        first = false;
        if (line.front() == '#') {
            // The version is checked on the first line that is not blank. "# Zunavrex programmes
            // 2" fails there but passes as a comment further down, and a text without this line is
            // accepted.
            if (isFirst && line.starts_with(kTextFormFirstLinePrefix) && line != kTextFormFirstLine)
                return Failure(TextFormVersionMessage(lineNumber, Shown(line)));
            continue;
        }
        if (line.starts_with(kTextFormProgramHeader)) {
            std::string_view digits = line.substr(kTextFormProgramHeader.size());
            int p = -1;
            const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), p);
            // The number must fill the rest of the line: "3x", " 3" and "16" all fail. An empty
            // rest makes from_chars report an error, so digits.front() is not reached then.
            if (ec != std::errc() || ptr != digits.data() + digits.size() || p < 0 ||
                p >= kProgramCount || digits.front() == '+')
                return Failure(TextFormProgramMessage(lineNumber, Shown(line)));
            // `seen` also remembers a header with no lines after it, which a count of lines could
            // not tell. `p` is known to be a valid index by now.
            if (seen[p]) return Failure(TextFormTwiceMessage(lineNumber, p));
            seen[p] = true;
            current = p;
            continue;
        }
        if (current < 0) return Failure(TextFormNoHeaderMessage(lineNumber));
        // The position this line is about to take, which is its `number` unless an annotation says
        // otherwise.
        const auto number = static_cast<std::int32_t>(read.Count(current) + 1);
        std::variant<item, ListingError> got;
        if (IsAscii(line)) {
            got = ReadListingText(line, number);
        } else if (const std::optional<std::string> cp1252 = Utf8ToCp1252(line)) {
            got = ReadListingText(*cp1252, number);
        } else {
            got = ListingError{ListingFault::Encoding, ShownUtf8(line)};
        }
        if (const ListingError* error = std::get_if<ListingError>(&got))
            return Failure(ListingErrorLine(lineNumber, *error));
        read.Append(current, std::get<item>(got));
    }
    // The one point where `programs` changes, and so where its hook is called. A text with nothing
    // but blanks and comments gets here too and empties all the programs.
    programs = std::move(read);
    return {true, {}};
}

bool LooksLikeTextForm(std::string_view bytes) {
    bytes = WithoutBom(bytes);
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view line = Trim(bytes.substr(0, end));
        // The number after the header is not looked at; ReadTextForm judges it later.
        if (!line.empty()) return line.front() == '#' || line.starts_with(kTextFormProgramHeader);
        // Needed to end the loop: npos + 1 wraps to 0, and removing nothing would repeat the same
        // line for ever.
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return false;
}

Result SaveTextForm(const ProgramSet& programs, const std::string& path, LineNumbers numbers) {
    ReplacementFile file(path);
    const auto failure = [&path, &file](UserMessage m) {
        m.file = path;
        // An error of 0 means no system cause is known, and the message goes out without one.
        if (file.Error() != 0) m.cause = FileCause(file.Error());
        return Result::Failure(std::move(m));
    };
    if (!file.IsOpen()) return failure(SaveCannotCreateMessage());
    if (!file.Commit(WriteTextForm(programs, numbers))) return failure(SaveWriteFailedMessage());
    return {true, {}};
}

namespace {

Result CannotOpen(const std::string& path, int cause) {
    UserMessage m = LoadCannotOpenMessage();
    m.file = path;
    m.cause = FileCause(cause);
    return Result::Failure(std::move(m));
}

} // namespace

bool StartsAsTextForm(InputFile& file) {
    // The bytes from the first one that is not blank, as many as the longest start that
    // decides needs; a byte order mark at the file's start is passed over.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    const std::size_t decides = kTextFormProgramHeader.size();
    std::string head;
    std::uint64_t position = 0;
    bool headAtStart = false;
    file.ReadPieces([&](std::string_view piece) {
        for (const char c : piece) {
            const std::uint64_t at = position++;
            // LF is skipped along with the blanks only while nothing has been kept. Afterwards it
            // may enter `head`, which does no harm, as the header holds none.
            if (head.empty() && (IsBlank(c) || c == '\n')) continue;
            if (head.empty()) headAtStart = at == 0;
            head += c;
            // The mark is dropped only at byte 0, as WithoutBom does. `head` is then empty again,
            // so blanks after the mark are skipped, and a second mark counts as text.
            if (headAtStart && head == kBom) {
                head.clear();
                headAtStart = false;
                continue;
            }
            // A '#' decides at once; otherwise as many bytes as the header has (13) are enough.
            if (head.front() == '#' || head.size() >= decides) return false;
        }
        return true;
    });
    // As LooksLikeTextForm decides on that line; the mark is already passed over.
    const bool text =
        !head.empty() && (head.front() == '#' || head.starts_with(kTextFormProgramHeader));
    file.Rewind();
    return text;
}

Result ReadWholeFile(const std::string& path, std::string& bytes) {
    // Not blocking, so that a FIFO is found out by its type rather than waited on.
    InputFile file(path);
    if (!file.IsOpen()) return CannotOpen(path, file.Error());
    bytes.clear();
    if (!file.ReadAll(bytes)) return CannotOpen(path, file.Error());
    return {true, {}};
}

Result ReadTextFormFile(InputFile& file, const std::string& path, ProgramSet& programs) {
    std::string bytes;
    if (!file.ReadAll(bytes)) return CannotOpen(path, file.Error());
    Result read = ReadTextForm(bytes, programs);
    // ReadTextForm sees bytes and no path, so the file's name is added here.
    if (!read.ok) read.errors.front().file = path;
    return read;
}

Result LoadTextForm(const std::string& path, ProgramSet& programs) {
    InputFile file(path);
    if (!file.IsOpen()) return CannotOpen(path, file.Error());
    return ReadTextFormFile(file, path, programs);
}

Result LoadProgramsOrTextForm(const std::string& path, ProgramSet& programs) {
    InputFile file(path);
    if (!file.IsOpen()) return CannotOpen(path, file.Error());
    if (StartsAsTextForm(file)) return ReadTextFormFile(file, path, programs);
    // A read error also makes StartsAsTextForm answer false; without this test the file would go
    // on to be loaded as a program file.
    if (file.Error() != 0) return CannotOpen(path, file.Error());
    return LoadWholePrograms(programs, file, path);
}

} // namespace zunavrex
