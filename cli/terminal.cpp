#include "cli/terminal.h"

#include "cli/cli_texts.h"
#include "model/cp1252.h"
#include "model/fill_text.h"
#include "model/texts.h"
#include "model/visible_text.h"
#include "posix/output_descriptor.h"

#include <cerrno>

namespace zunavrex {

namespace {

// Output is written in pieces of this size, so a long listing costs few system calls.
constexpr std::size_t kFlushAt = 1 << 16;

std::string Utf8Line(const std::string& cp1252) {
    return Cp1252ToUtf8(EscapedControls(cp1252)) + '\n';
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

void Terminal::Line(const std::string& cp1252) {
    Out(Utf8Line(cp1252));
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
    std::string line = FillText(Cp1252ToUtf8(EscapedControls(cp1252)), {ShownFileName(file)});
    if (!cause.empty()) line += " : " + Cp1252ToUtf8(EscapedControls(cause));
    Err(line + '\n');
}

void Terminal::ErrorLine(const std::string& cp1252) {
    Err(Utf8Line(cp1252));
}

void Terminal::ErrorUtf8Line(const std::string& utf8) {
    Err(ShownFileName(utf8) + '\n');
}

void Terminal::ErrorUtf8Text(std::string_view utf8) {
    Err(ShownFileName(std::string(utf8)));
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

namespace {

// The length of the well-formed UTF-8 sequence that starts at `i`, 0 when there is none.
std::size_t Utf8Length(const std::string& text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0) low = 0xA0;
        if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

void AppendEscape(std::string& out, unsigned char b) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[b >> 4];
    out += kDigits[b & 0x0F];
}

} // namespace

std::string ShownFileName(const std::string& name) {
    std::string shown;
    shown.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto b = static_cast<unsigned char>(name[i]);
        if (b < 0x20 || b == 0x7F) {
            AppendEscape(shown, b);
            continue;
        }
        if (b < 0x80) {
            shown += name[i];
            continue;
        }
        const std::size_t length = Utf8Length(name, i);
        if (length == 2 && b == 0xC2 && static_cast<unsigned char>(name[i + 1]) <= 0x9F) {
            // U+0080 to U+009F, which a terminal may take for a control such as CSI: both
            // bytes as escapes, so the name can be read back byte for byte.
            AppendEscape(shown, b);
            AppendEscape(shown, static_cast<unsigned char>(name[++i]));
        } else if (length > 0) {
            shown.append(name, i, length);
            i += length - 1;
        } else if (b <= 0x9F) {
            // A byte outside any UTF-8 character that an 8-bit terminal reads as a C1 control
            // (0x9B as CSI).
            AppendEscape(shown, b);
        } else {
            shown += name[i];
        }
    }
    return shown;
}

std::string MessageLine(const UserMessage& m) {
    std::string line = Cp1252ToUtf8(EscapedControls(m.text));
    if (!m.file.empty()) line += " : " + ShownFileName(m.file);
    if (!m.cause.empty()) line += " : " + Cp1252ToUtf8(EscapedControls(m.cause));
    return line;
}

} // namespace zunavrex
