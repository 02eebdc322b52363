#include "cli/settings_file.h"

#include "posix/input_file.h"

#include <cstdlib>

namespace zunavrex {

namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

void AppendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | ((code >> 12) & 0x0F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string EditorSettingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (config && config[0] == '/') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) return {};
        base = std::string(home) + "/.config";
    }
    return base + "/zunavrex/zunavrex.conf";
}

std::string IniUnescaped(std::string_view raw) {
    raw = Trimmed(raw);
    std::string out;
    // Blanks outside quotes at the end are dropped, those inside kept.
    std::size_t keep = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') {
            quoted = !quoted;
            keep = out.size();
            continue;
        }
        if (c == '\\' && i + 1 < raw.size()) {
            const char e = raw[++i];
            switch (e) {
            case 'a':
                out += '\a';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'v':
                out += '\v';
                break;
            case 'x': {
                unsigned long code = 0;
                while (i + 1 < raw.size() && HexDigit(raw[i + 1]) >= 0 && code < 0x10000)
                    code = code * 16 + static_cast<unsigned long>(HexDigit(raw[++i]));
                AppendUtf8(out, code);
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    unsigned long code = static_cast<unsigned long>(e - '0');
                    while (i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '7')
                        code = code * 8 + static_cast<unsigned long>(raw[++i] - '0');
                    AppendUtf8(out, code);
                } else {
                    out += e; // \" \\ \' \? and any other character as it is
                }
            }
            keep = out.size();
            continue;
        }
        out += c;
        if (quoted || (c != ' ' && c != '\t')) keep = out.size();
    }
    out.resize(keep);
    if (out.size() >= 2 && out[0] == '@' && out[1] == '@') out.erase(0, 1);
    return out;
}

std::optional<std::string> IniValue(std::string_view text, std::string_view section,
                                    std::string_view key) {
    bool inSection = section.empty() || section == "General";
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            const std::string_view name =
                line.substr(1, close == line.npos ? line.npos : close - 1);
            inSection = name == section || (section.empty() && name == "General");
            continue;
        }
        if (!inSection) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        if (Trimmed(line.substr(0, equals)) != key) continue;
        return IniUnescaped(line.substr(equals + 1));
    }
    return std::nullopt;
}

std::optional<std::string> ReadSettingsFile(const std::string& path) {
    if (path.empty()) return std::nullopt;
    InputFile file(path);
    if (!file.IsOpen()) return std::nullopt;
    std::string text;
    // A settings file is small; anything past a megabyte is not ours.
    constexpr std::size_t kLimit = 1u << 20;
    const bool read = file.ReadPieces([&text](std::string_view piece) {
        text.append(piece.substr(0, kLimit - text.size()));
        return text.size() < kLimit;
    });
    if (!read) return std::nullopt;
    return text;
}

} // namespace zunavrex
