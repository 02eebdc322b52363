/*
 * Finds one setting in an INI text and gives it as UTF-8, or with the reason it is refused.
 * IniLines cuts the text into logical lines; ReadIniSetting turns section and key names into one
 * full UTF-16 name such as "upload/command", keeps the lines whose name matches and picks one by
 * QSettings' section order. Only the picked line's bytes go through UnescapeValue, then the '@'
 * codings are undone and ToUtf8 makes the result. IniValue and IniUnescaped are thin layers over
 * that same path. The lines and raw values are views into the caller's text, so that text has to
 * outlive the look-up.
 */
#include "cli/settings_file.h"

#include "model/cp1252.h"
#include "model/fill_text.h"
#include "posix/input_file.h"

#include <cstdlib>
#include <vector>

namespace zunavrex {

namespace {

// The blanks skipped between lines. Unlike Trimmed, this leaves out \v and \f, so a line may begin
// with one of those.
bool Space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The characters at which IniLines::Next has to decide something; it runs over the others without
// looking further.
bool Special(char c) {
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// Blanks as QByteArray::trimmed() takes them off.
std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// UTF-8 into UTF-16; false when the bytes are not UTF-8 (each bad byte then gives U+FFFD, as
// Qt gives it for a lone one).
bool AppendUtf16(std::u16string& out, std::string_view bytes) {
    bool ok = true;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // The lead byte gives the sequence's length. Continuation bytes, 0xC0, 0xC1 and those from
        // 0xF5 up give 0, which is refused below; leaving out 0xC0 and 0xC1 also rules out the
        // two-byte overlong forms.
        std::size_t length = b < 0x80                 ? 1
                             : b >= 0xC2 && b <= 0xDF ? 2
                             : b >= 0xE0 && b <= 0xEF ? 3
                             : b >= 0xF0 && b <= 0xF4 ? 4
                                                      : 0;
        // The lead byte's payload, to which each continuation byte adds six bits: C3 A9 starts as
        // 3, then (3 << 6) | 0x29 gives 0xE9, 'é'.
        char32_t code = length == 1   ? b
                        : length == 2 ? (b & 0x1F)
                        : length == 3 ? (b & 0x0F)
                                      : (b & 0x07);
        // A sequence cut off by the end of the bytes is bad from the start, so the loop below does
        // not read past the end.
        bool good = length > 0 && i + length <= bytes.size();
        for (std::size_t k = 1; good && k < length; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if ((c & 0xC0) != 0x80) good = false;
            code = (code << 6) | (c & 0x3F);
        }
        // Well-formed bytes can still carry a forbidden code: a longer form than needed, a
        // surrogate, or a value above U+10FFFF.
        if (good && ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
                     (length == 4 && (code < 0x10000 || code > 0x10FFFF))))
            good = false;
        // Only one byte is stepped over, so the next one is tried as a start of its own: a final
        // E2 82 without its third byte gives two U+FFFD.
        if (!good) {
            out += u'\uFFFD';
            ok = false;
            ++i;
            continue;
        }
        // Above the 16-bit range the code is split into a surrogate pair: U+1F600 leaves 0xF600,
        // whose upper part 0x3D gives D83D and lower ten bits 0x200 give DE00.
        if (code >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
        i += length;
    }
    return ok;
}

// UTF-16 into UTF-8; false for a lone surrogate.
bool ToUtf8(std::u16string_view text, std::string& out) {
    // On failure `out` keeps what came before the lone surrogate, so the caller has to discard it.
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // The increment inside the expression takes the low surrogate too, so the loop goes on
            // after the pair.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            return false;
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return true;
}

// The digit's value, or -1 for any other character; callers test the sign before they use it.
int HexDigit(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A section or key name as QSettings decodes it: UTF-8, '\' for '/', %XX and %UXXXX.
std::u16string UnescapedKey(std::string_view raw) {
    std::u16string decoded;
    // The result is not checked: a bad byte becomes U+FFFD in the name, which then simply takes
    // part in the comparison.
    AppendUtf16(decoded, raw);
    std::u16string result;
    for (std::size_t i = 0; i < decoded.size();) {
        const char16_t c = decoded[i];
        if (c == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        // A '%' at the very end stands for itself. Handling it here also makes the look at the
        // character after it, below, stay within the text.
        if (c != u'%' || i == decoded.size() - 1) {
            result += c;
            ++i;
            continue;
        }
        std::size_t digits = 2;
        std::size_t first = i + 1;
        // An upper-case U announces four digits instead of two: "%41" gives 'A' and "%U00E9" gives
        // 'é'.
        if (decoded[first] == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = first + digits <= decoded.size();
        unsigned value = 0;
        for (std::size_t k = 0; ok && k < digits; ++k) {
            const int d = HexDigit(decoded[first + k]);
            if (d < 0) ok = false;
            value = value * 16 + static_cast<unsigned>(d);
        }
        // Too few digits or a wrong one: the '%' is kept and reading resumes right after it, so
        // "%4G" stays "%4G".
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += static_cast<char16_t>(value);
        i = first + digits;
    }
    return result;
}

// What UnescapeValue found. With `list` set, `text` holds only the first item; with `utf8` false,
// it holds U+FFFD for the bad bytes.
struct Unescaped {
    std::u16string text;
    bool list = false; // a comma outside quotes: QSettings reads a list
    bool utf8 = true;  // the bytes were UTF-8
};

// Takes blanks off the end but never shortens the text below `limit`, which protects blanks that
// came from an escape.
void ChopTrailingSpaces(std::u16string& s, std::size_t limit) {
    while (s.size() > limit && (s.back() == u' ' || s.back() == u'\t'))
        s.pop_back();
}

// The value's bytes as QSettings unescapes them.
Unescaped UnescapeValue(std::string_view str) {
    Unescaped result;
    std::u16string& out = result.text;
    // `inQuotes` is the state at the current character, while `quoted` stays set once a quote has
    // been seen and turns off the chopping of trailing blanks.
    bool inQuotes = false;
    bool quoted = false;
    std::size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < str.size() && (str[i] == ' ' || str[i] == '\t'))
            ++i;
    };
    skipSpaces();
    // The length of `out` up to the last escape or closing quote; blanks before it belong to the
    // value.
    std::size_t chopLimit = 0;
    while (i < str.size()) {
        const char c = str[i];
        // Escapes are read alike inside and outside quotes. A '\' with nothing after it is
        // dropped.
        if (c == '\\') {
            ++i;
            if (i >= str.size()) break;
            const char e = str[i++];
            static constexpr char kCodes[][2] = {
                {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool coded = false;
            for (const auto& code : kCodes)
                if (e == code[0]) {
                    out += static_cast<char16_t>(code[1]);
                    coded = true;
                    break;
                }
            // Takes as many hex digits as follow, not just two, so a letter that happens to be one
            // is swallowed. The value keeps its low 16 bits: \x41 gives 'A', and \x1234A gives
            // 0x234A.
            if (!coded && e == 'x' && i < str.size() &&
                HexDigit(static_cast<char16_t>(str[i])) >= 0) {
                char16_t value = 0;
                while (i < str.size() && HexDigit(static_cast<char16_t>(str[i])) >= 0)
                    value = static_cast<char16_t>((value << 4) +
                                                  HexDigit(static_cast<char16_t>(str[i++])));
                out += value;
            } else if (!coded && e >= '0' && e <= '7') {
                // Octal digits also run on as long as they last: \101 goes 1, 8, 65 and gives 'A'.
                char16_t value = static_cast<char16_t>(e - '0');
                while (i < str.size() && str[i] >= '0' && str[i] <= '7')
                    value = static_cast<char16_t>((value << 3) + (str[i++] - '0'));
                out += value;
            } else if (!coded && (e == '\n' || e == '\r')) {
                // A line continued: \n, \r, \r\n and \n\r all end a line.
                if (i < str.size() && (str[i] == '\n' || str[i] == '\r') && str[i] != e) ++i;
            }
            // Any other escaped character is dropped.
            chopLimit = out.size();
            continue;
        }
        // The quotes themselves are not part of the text, and reading goes on after the closing
        // one: `"a" b` gives "ab", as the blanks after it are skipped.
        if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipSpaces();
                chopLimit = out.size();
            }
            continue;
        }
        if (c == ',' && !inQuotes) {
            // The rest would be further items of a list; the caller refuses it.
            result.list = true;
            if (!quoted) ChopTrailingSpaces(out, chopLimit);
            return result;
        }
        // The search starts one past `i`, so a comma inside quotes is taken as text and the loop
        // moves on by at least one byte. Stretches end only at ASCII characters, so the cut never
        // splits a UTF-8 sequence.
        std::size_t j = i + 1;
        while (j < str.size() && str[j] != '\\' && str[j] != '"' && str[j] != ',')
            ++j;
        if (!AppendUtf16(out, str.substr(i, j - i))) result.utf8 = false;
        i = j;
    }
    // Without quotes, the blanks at the end of the value go, down to the last escape.
    if (!quoted) ChopTrailingSpaces(out, chopLimit);
    return result;
}

// A text shorter than the prefix gives a shorter substring, which compares unequal.
bool StartsWith(std::u16string_view s, std::u16string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The lines as QSettings reads them: from the first character that is not blank to a line end
// outside quotes or a ';' (a comment to the end of its line); a '\' takes the next character
// with it. `equals` is the first '=' outside quotes, or npos.
class IniLines {
  public:
    // Only a view is kept: the text has to live as long as the reader does.
    explicit IniLines(std::string_view data) : data_(data) {}

    // Gives the next line that has content, or false at the end of the text. The end character is
    // not consumed: a line end is skipped as a blank by the next call, and a ';' becomes the start
    // of the next call, which then skips the comment. So "a=1;note" gives "a=1" first and nothing
    // after it.
    bool Next(std::size_t& start, std::size_t& length, std::size_t& equals) {
        const std::size_t size = data_.size();
        equals = std::string_view::npos;
        bool inQuotes = false;
        start = pos_;
        while (start < size && Space(data_[start]))
            ++start;
        std::size_t i = start;
        while (i < size) {
            char c = data_[i];
            while (!Special(c)) {
                if (++i == size) goto done;
                c = data_[i];
            }
            ++i;
            if (c == '=') {
                // Only the first '=' divides key and value; later ones belong to the value.
                if (!inQuotes && equals == std::string_view::npos) equals = i - 1;
            } else if (c == '\n' || c == '\r') {
                if (i == start + 1) {
                    ++start;
                } else if (!inQuotes) {
                    --i;
                    goto done;
                }
            } else if (c == '\\') {
                // The character after the '\' is passed over unseen, so an escaped quote does not
                // change `inQuotes` and an escaped line end does not end the line. A \r\n or \n\r
                // pair counts as one line end here.
                if (i < size) {
                    const char next = data_[i++];
                    if (i < size) {
                        const char after = data_[i];
                        if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n')) ++i;
                    }
                }
            } else if (c == '"') {
                inQuotes = !inQuotes;
            } else { // ';'
                // A ';' at the start opens a comment: it is skipped with the blanks after it, and
                // the line starts anew from there. Inside quotes a ';' is plain text, and
                // elsewhere it ends the line.
                if (i == start + 1) {
                    while (i < size && data_[i] != '\n' && data_[i] != '\r')
                        ++i;
                    while (i < size && Space(data_[i]))
                        ++i;
                    start = i;
                } else if (!inQuotes) {
                    --i;
                    goto done;
                }
            }
        }
    done:
        pos_ = i;
        length = i - start;
        return length > 0;
    }

    // The line number of `offset`, from 1; offsets are asked for in increasing order.
    int LineOf(std::size_t offset) {
        // Counting resumes where the last call stopped, so the whole text is walked once at most.
        // Only '\n' counts, which makes \r\n a single line end.
        for (; counted_ < offset && counted_ < data_.size(); ++counted_)
            if (data_[counted_] == '\n') ++line_;
        return line_;
    }

  private:
    std::string_view data_;
    std::size_t pos_ = 0;
    std::size_t counted_ = 0;
    int line_ = 1;
};

} // namespace

std::string EditorSettingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    // Only an absolute path is taken from XDG_CONFIG_HOME; a relative one is ignored and HOME
    // decides.
    if (config && config[0] == '/') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) return {};
        base = std::string(home) + "/.config";
    }
    return base + "/zunavrex/zunavrex.conf";
}

IniSetting ReadIniSetting(std::string_view text, std::string_view key) {
    std::u16string wanted;
    AppendUtf16(wanted, key);
    // A byte order mark would hide the '[' or the name on the first line. It goes before IniLines
    // is made, so that its offsets fit `text`.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    IniLines lines(text);
    // QSettings gathers each section's lines, sections named twice together, and on a first
    // look-up reads only the section whose name sorts last among those up to the key's, when
    // the key starts with it (that of "[upload]" for "upload/command"). Another section that
    // gives the key ("[General]" with "upload\command=") counts or not by the order in which
    // the editor happened to read its settings: such a key is refused.
    struct Candidate {
        // The full-name prefix of the section that gives the key: empty for the top, otherwise
        // ending in '/'.
        std::u16string section;
        // Still escaped, since only the candidate that counts is decoded.
        std::string_view raw;
        int line = 0;
    };
    std::vector<Candidate> candidates;
    // The section a first look-up reads; the top one for a key without a group.
    const bool grouped = wanted.find(u'/') != std::u16string::npos;
    std::optional<std::u16string> consulted;
    if (!grouped) consulted = std::u16string();
    std::u16string section;
    std::size_t start = 0, length = 0, equals = 0;
    while (lines.Next(start, length, equals)) {
        const std::string_view line = text.substr(start, length);
        // Next returns true only for a length above zero, so the line has a first character.
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            // A header without its ']' takes the rest of the line as the name.
            if (close == std::string_view::npos) close = line.size();
            const std::string_view name = Trimmed(line.substr(1, close - 1));
            // Compares without regard to case, as setting bit 0x20 makes ASCII capitals small.
            const auto isGeneral = [](std::string_view n) {
                if (n.size() != 7) return false;
                for (std::size_t k = 0; k < 7; ++k)
                    if ((n[k] | 0x20) != "general"[k]) return false;
                return true;
            };
            // The general section is the top one: its keys get no prefix.
            if (isGeneral(name)) {
                section.clear();
                continue;
            }
            // "[%General]" stands for a section really called General, so its key x is named
            // "General/x" and not "x".
            if (name.size() == 8 && name[0] == '%' && isGeneral(name.substr(1))) {
                section.clear();
                AppendUtf16(section, name.substr(1));
                section += u'/';
            } else {
                section = UnescapedKey(name) + u'/';
            }
            // Keeps the greatest section name not above the key. For "upload/command", "editor/"
            // is taken first and then replaced by "upload/", while "view/" sorts too late.
            if (grouped && section <= wanted && (!consulted || section > *consulted))
                consulted = section;
            continue;
        }
        if (equals == std::string_view::npos) continue;
        // Both ways of writing a group end in the same name: "command" under "[upload]" and
        // "upload\command" under "[General]" give "upload/command".
        const std::u16string name =
            section + UnescapedKey(Trimmed(text.substr(start, equals - start)));
        if (name != wanted) continue;
        candidates.push_back(Candidate{
            section, text.substr(equals + 1, start + length - equals - 1), lines.LineOf(start)});
    }
    // The section that sorts last need not be the key's group: with "upl/" as the nearest one to
    // "upload/command" no section counts, and a candidate found anywhere is refused below.
    if (consulted && !StartsWith(wanted, *consulted)) consulted.reset();
    std::optional<Candidate> best;
    for (const Candidate& c : candidates) {
        if (consulted && c.section == *consulted) {
            // Candidates stand in file order, so a later one replaces an earlier one.
            best = c;
            continue;
        }
        // One candidate outside the consulted section is enough to refuse the setting, even when
        // that section gives the key too. Keys without a group do not get here: other sections'
        // names contain a '/', so they cannot match such a key.
        IniSetting elsewhere;
        elsewhere.found = true;
        elsewhere.line = c.line;
        // The refusal is in Windows-1252, so the group's name is converted; when that cannot be
        // done its bytes are used as they are.
        const std::string_view group = key.substr(0, key.find('/'));
        elsewhere.refusal =
            FillText(CatalogText("cli_texts", "réglage donné hors de la section [%1]"),
                     {Utf8ToCp1252(group).value_or(std::string(group))});
        return elsewhere;
    }
    IniSetting setting;
    if (!best) return setting;
    setting.found = true;
    setting.line = best->line;
    const Unescaped value = UnescapeValue(best->raw);
    // `found` and `line` are already set, so a refused setting can still be reported with its
    // place.
    if (value.list) {
        setting.refusal =
            CatalogText("cli_texts", "une virgule hors des guillemets en fait une liste");
        return setting;
    }
    std::u16string text16 = value.text;
    // A leading '@' marks a coding only in the forms below; another text such as "@home" stays as
    // it is.
    if (StartsWith(text16, u"@")) {
        if (!text16.empty() && text16.back() == u')') {
            if (StartsWith(text16, u"@String(")) {
                // Drops the eight characters in front and the final ')': "@String(abc)" has 12
                // characters, and the 12 - 9 = 3 from position 8 on are "abc".
                text16 = text16.substr(8, text16.size() - 9);
            } else if (text16 == u"@Invalid()") {
                // Read as an empty text, with the setting still found.
                text16.clear();
            } else if (StartsWith(text16, u"@ByteArray(") || StartsWith(text16, u"@Variant(") ||
                       StartsWith(text16, u"@DateTime(") || StartsWith(text16, u"@Rect(") ||
                       StartsWith(text16, u"@Size(") || StartsWith(text16, u"@Point(")) {
                setting.refusal =
                    CatalogText("cli_texts", "une valeur codée par Qt (@…) n'est pas un texte");
                return setting;
            } else if (StartsWith(text16, u"@@")) {
                // A doubled '@' stands for one, so that a text can begin with '@' without being
                // taken for a coding.
                text16.erase(0, 1);
            }
        } else if (StartsWith(text16, u"@@")) {
            text16.erase(0, 1);
        }
    }
    // Valid UTF-8 bytes can still fail here, as an escape such as \xD800 puts a lone surrogate in
    // the text. The value is cleared because ToUtf8 may have written a part of it.
    if (!value.utf8 || !ToUtf8(text16, setting.value)) {
        setting.value.clear();
        setting.refusal = CatalogText("cli_texts", "le texte n'est pas en UTF-8");
    }
    return setting;
}

std::optional<std::string> IniValue(std::string_view text, std::string_view section,
                                    std::string_view key) {
    std::string full;
    // "General" is compared exactly here, while section headers in the text match in any case.
    if (!section.empty() && section != "General") {
        full = std::string(section) + "/";
    }
    full += key;
    IniSetting setting = ReadIniSetting(text, full);
    // A missing key and a refused one look the same to the caller; ReadIniSetting tells them
    // apart.
    if (!setting.found || !setting.refusal.empty()) return std::nullopt;
    return std::move(setting.value);
}

std::string IniUnescaped(std::string_view raw) {
    // The raw value is put behind a key of its own and goes the normal way, so a ';' or a line end
    // outside quotes ends it: "a;b" gives "a". A refused value, such as one with a bare comma,
    // gives an empty text.
    std::string text = "[General]\nx=";
    text.append(raw);
    return IniValue(text, "General", "x").value_or("");
}

std::optional<long long> SettingSeconds(std::string_view text) {
    text = Trimmed(text);
    bool negative = false;
    // One sign at most is taken; a second one fails as a character that is not a digit.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked at each digit, so the next multiplication by ten cannot overflow however long
        // the text is.
        if (value > 2147483648LL) return std::nullopt;
    }
    // The loop lets 2147483648 through, one above the largest 32-bit value, and it is refused here
    // along with zero and negative numbers: "+90" gives 90, "-5" and "0" give nothing.
    if (negative || value == 0 || value > 2147483647LL) return std::nullopt;
    return value;
}

std::optional<std::string> ReadSettingsFile(const std::string& path) {
    if (path.empty()) return std::nullopt;
    InputFile file(path);
    if (!file.IsOpen()) return std::nullopt;
    std::string text;
    // A settings file is small; anything past a megabyte is not ours.
    constexpr std::size_t kLimit = 1u << 20;
    const bool read = file.ReadPieces([&text](std::string_view piece) {
        // The text never grows past the limit, so the subtraction cannot go below zero; what lies
        // beyond is cut off.
        text.append(piece.substr(0, kLimit - text.size()));
        return text.size() < kLimit;
    });
    if (!read) return std::nullopt;
    return text;
}

} // namespace zunavrex
