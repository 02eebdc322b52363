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

// Output is written in pieces of this size, so a long listing costs few system calls.
constexpr std::size_t kFlushAt = 1 << 16;

std::string Utf8Line(const std::string& cp1252) {
    return Cp1252ToUtf8(EscapedControls(cp1252)) + '\n';
}

// UTF-8 text with its control characters (C0, DEL, and the C1 controls as UTF-8 spells them)
// written as escapes, every other byte as it is.
std::string EscapedUtf8Controls(const std::string& utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const bool c0 = b < 0x20 || b == 0x7F;
        const bool c1 = b == 0xC2 && i + 1 < utf8.size() &&
                        static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if (c0) {
            shown += EscapedControls(std::string(1, utf8[i]));
        } else if (c1) {
            static constexpr char kDigits[] = "0123456789ABCDEF";
            const auto next = static_cast<unsigned char>(utf8[++i]);
            shown += "\\xC2\\x";
            shown += kDigits[next >> 4];
            shown += kDigits[next & 0x0F];
        } else {
            shown += utf8[i];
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
    if (!cause.empty()) line += Separator() + Cp1252ToUtf8(EscapedControls(cause));
    Err(line + '\n');
}

void Terminal::ErrorLine(const std::string& cp1252) {
    Err(Utf8Line(cp1252));
}

void Terminal::ErrorUtf8Line(const std::string& utf8) {
    Err(EscapedUtf8Controls(utf8) + '\n');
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
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto escape = [](std::string& out, unsigned char b) {
        out += "\\x";
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    };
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
            escape(shown, b); // not UTF-8: the byte itself
            ++i;
        } else if (code >= 0x80 && code <= 0x9F) {
            // A C1 control, which a terminal may take for one such as CSI: both its bytes.
            escape(shown, b);
            escape(shown, static_cast<unsigned char>(name[i + 1]));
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
    std::string line = Cp1252ToUtf8(EscapedControls(m.text));
    if (!m.file.empty()) line += Separator() + SeparatedFileName(m.file);
    if (!m.cause.empty()) line += Separator() + Cp1252ToUtf8(EscapedControls(m.cause));
    return line;
}

} // namespace zunavrex
