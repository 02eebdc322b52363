#include "cli/terminal.h"

#include "cli/cli_texts.h"
#include "cli/json_text.h"
#include "model/cp1252.h"
#include "model/fill_text.h"
#include "model/texts.h"
#include "model/visible_text.h"
#include "posix/output_descriptor.h"

#include <cerrno>

namespace zunavrex {

namespace {

// One byte written as \xHH.
void AppendHexEscape(std::string& out, unsigned char b) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[b >> 4];
    out += kDigits[b & 0x0F];
}

// Output is written in pieces of this size, so a long listing costs few system calls.
constexpr std::size_t kFlushAt = 1 << 16;

std::string Utf8Line(std::string_view cp1252) {
    std::string line;
    line.reserve(cp1252.size() + 1);
    AppendEscapedUtf8(line, cp1252);
    line += '\n';
    return line;
}

// A Windows-1252 text in UTF-8 with its control bytes escaped.
std::string Utf8Escaped(std::string_view cp1252) {
    std::string text;
    text.reserve(cp1252.size());
    AppendEscapedUtf8(text, cp1252);
    return text;
}

// UTF-8 text with its control characters written as escapes: C0, DEL, the C1 controls as UTF-8
// spells them (\xC2\x9B), and a byte 0x80 to 0x9F outside any UTF-8 character (\x9B), which an
// 8-bit terminal takes for a C1 control such as CSI. Every other byte as it is.
std::string EscapedUtf8Controls(const std::string& utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x20 || b == 0x7F) {
            shown += EscapedControls(std::string(1, utf8[i]));
            ++i;
            continue;
        }
        if (b < 0x80) {
            shown += utf8[i++];
            continue;
        }
        char32_t code = 0;
        const std::size_t n = Utf8SequenceAt(utf8, i, code);
        if (n == 0) {
            if (b <= 0x9F)
                AppendHexEscape(shown, b);
            else
                shown += utf8[i];
            ++i;
        } else if (code <= 0x9F) {
            AppendHexEscape(shown, b);
            AppendHexEscape(shown, static_cast<unsigned char>(utf8[i + 1]));
            i += n;
        } else {
            shown.append(utf8, i, n);
            i += n;
        }
    }
    return shown;
}

} // namespace

bool FdChannel::Write(std::string_view bytes) {
    const int failure = WriteToDescriptor(fd_, bytes);
    if (failure == 0) return true;
    error = failure;
    return false;
}

bool FdChannel::Close() {
    if (closed_) return true;
    closed_ = true;
    // A file on a network or full disk may report the failed write only here.
    const int failure = CloseDescriptor(fd_);
    if (failure == 0) return true;
    error = failure;
    return false;
}

bool StreamChannel::Write(std::string_view bytes) {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (out_.good()) return true;
    error = EIO;
    return false;
}

bool StreamChannel::Close() {
    out_.flush();
    if (out_.good()) return true;
    error = EIO;
    return false;
}

void Terminal::Out(std::string_view utf8) {
    if (utf8.size() >= kFlushAt) {
        // A long text (a whole text form) is written as it lies, without a copy.
        Flush();
        if (!outFailed_ && !out_.Write(utf8)) outFailed_ = true;
        return;
    }
    pending_.append(utf8);
    if (pending_.size() >= kFlushAt) Flush();
}

void Terminal::Err(std::string_view utf8) {
    Flush();
    if (!errFailed_ && !err_.Write(utf8)) errFailed_ = true;
}

void Terminal::Flush() {
    if (pending_.empty()) return;
    // After a failed write the rest is dropped: the end of the command reports it.
    if (!outFailed_ && !out_.Write(pending_)) outFailed_ = true;
    pending_.clear();
}

void Terminal::Line(std::string_view cp1252) {
    // Straight into the buffer: most lines are printable ASCII, copied in one piece.
    AppendEscapedUtf8(pending_, cp1252);
    pending_ += '\n';
    if (pending_.size() >= kFlushAt) Flush();
}

void Terminal::Text(const std::string& cp1252) {
    Out(Cp1252ToUtf8(cp1252));
}

void Terminal::Utf8Text(std::string_view utf8) {
    Out(utf8);
}

void Terminal::Error(const UserMessage& message) {
    Err(MessageLine(message) + '\n');
}

void Terminal::ErrorNaming(const std::string& cp1252, const std::string& file,
                           const std::string& cause) {
    std::string line = FillText(Utf8Escaped(cp1252), {ShownFileName(file)});
    if (!cause.empty()) line += Separator() + Utf8Escaped(cause);
    Err(line + '\n');
}

void Terminal::ErrorLine(std::string_view cp1252) {
    Err(Utf8Line(cp1252));
}

void Terminal::ErrorUtf8Line(const std::string& utf8) {
    Err(EscapedUtf8Controls(utf8) + '\n');
}

void Terminal::ErrorUtf8Text(std::string_view utf8) {
    Err(EscapedUtf8Controls(std::string(utf8)));
}

void Terminal::ErrorText(const std::string& cp1252) {
    Err(Cp1252ToUtf8(cp1252));
}

int Terminal::Finish(int code) {
    Flush();
    if (!outFailed_ && !out_.Close()) outFailed_ = true;
    if (outFailed_) {
        Err(MessageLine({cli_texts::OutputFailed(), {}, {}, FileCause(out_.error)}) + '\n');
        code = 2;
    }
    if (!errFailed_ && !err_.Close()) errFailed_ = true;
    if (errFailed_ && code == 0) code = 2;
    return code;
}

std::string ShownFileName(const std::string& name) {
    std::string shown;
    shown.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const auto b = static_cast<unsigned char>(name[i]);
        if (b == '\\') {
            shown += "\\\\";
            ++i;
            continue;
        }
        if (b < 0x20 || b == 0x7F) {
            shown += EscapedControls(std::string(1, name[i]));
            ++i;
            continue;
        }
        char32_t code = 0;
        const std::size_t n = Utf8SequenceAt(name, i, code);
        if (n == 0) {
            AppendHexEscape(shown, b); // not UTF-8: the byte itself
            ++i;
        } else if (code >= 0x80 && code <= 0x9F) {
            // A C1 control, which a terminal may take for one such as CSI: both its bytes.
            AppendHexEscape(shown, b);
            AppendHexEscape(shown, static_cast<unsigned char>(name[i + 1]));
            i += n;
        } else {
            shown.append(name, i, n);
            i += n;
        }
    }
    return shown;
}

std::string SeparatedFileName(const std::string& name) {
    std::string shown = ShownFileName(name);
    const std::string& separator = Separator();
    if ((shown + separator).find(separator) == shown.size() && !shown.starts_with('"'))
        return shown;
    std::string quoted = "\"";
    for (const char c : shown) {
        if (c == '"') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string GccFileName(const std::string& name) {
    const std::string shown = ShownFileName(name);
    std::string out;
    out.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == ':' && i + 1 < shown.size() && shown[i + 1] >= '0' && shown[i + 1] <= '9')
            out += "\\x3A";
        else
            out += shown[i];
    }
    return out;
}

std::string MessageLine(const UserMessage& m) {
    std::string line = Utf8Escaped(m.text);
    if (!m.file.empty()) line += Separator() + SeparatedFileName(m.file);
    if (!m.cause.empty()) line += Separator() + Utf8Escaped(m.cause);
    return line;
}

} // namespace zunavrex
