#pragma once
// The one writer of everything the command line says: the standard output's lines and the
// messages on the standard error. Core texts are Windows-1252 and leave here in UTF-8; a control
// byte in them, or in a file name, is shown as an escape (\x1B) instead of acting; a file name
// comes out as given, whatever its characters. The standard output is held in a buffer and
// written out before each message, as a terminal shows them in order.

#include "model/user_message.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace zunavrex {

// Where the bytes of one stream go.
class OutputChannel {
  public:
    virtual ~OutputChannel() = default;
    // False when the bytes could not all be written; `error` then says why (an errno value).
    virtual bool Write(std::string_view bytes) = 0;
    // The last check once everything is written (a file descriptor's close).
    virtual bool Close() { return true; }
    int error = 0;
};

// A file descriptor, written with plain `write` calls.
class FdChannel : public OutputChannel {
  public:
    explicit FdChannel(int fd) : fd_(fd) {}
    bool Write(std::string_view bytes) override;
    bool Close() override;

  private:
    int fd_;
    bool closed_ = false;
};

// A C++ stream (the tests' and fuzz targets' string streams).
class StreamChannel : public OutputChannel {
  public:
    explicit StreamChannel(std::ostream& out) : out_(out) {}
    bool Write(std::string_view bytes) override;
    bool Close() override;

  private:
    std::ostream& out_;
};

// A function that takes the bytes and never fails.
class FunctionChannel : public OutputChannel {
  public:
    explicit FunctionChannel(std::function<void(std::string_view)> take) : take_(std::move(take)) {}
    bool Write(std::string_view bytes) override {
        take_(bytes);
        return true;
    }

  private:
    std::function<void(std::string_view)> take_;
};

class Terminal {
  public:
    Terminal(OutputChannel& out, OutputChannel& err) : out_(out), err_(err) {}
    ~Terminal() { Flush(); }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // One Windows-1252 line on the standard output, its control bytes escaped.
    void Line(std::string_view cp1252);
    // Windows-1252 text on the standard output as it is written, line ends included (the
    // usage, a CSV table).
    void Text(const std::string& cp1252);
    // UTF-8 text on the standard output as it is written, its caller having made it safe to
    // show (a JSON document, lines with file names as ShownFileName gives them).
    void Utf8Text(std::string_view utf8);

    // A message on the standard error: its text, then its file as given and its cause, each
    // after " : ".
    void Error(const UserMessage& message);
    // A Windows-1252 sentence on the standard error whose %1 is `file`, shown as given, then
    // " : " and the cause when there is one.
    void ErrorNaming(const std::string& cp1252, const std::string& file,
                     const std::string& cause = {});
    // One Windows-1252 line on the standard error, its control bytes escaped.
    void ErrorLine(std::string_view cp1252);
    // One UTF-8 line on the standard error (another library's report, a tool's output), its
    // control characters (C0, DEL, C1, and a byte 0x80 to 0x9F outside any UTF-8 character)
    // escaped, every other byte as it is.
    void ErrorUtf8Line(const std::string& utf8);
    // Part of such a line, without its line end.
    void ErrorUtf8Text(std::string_view utf8);
    // Windows-1252 text on the standard error as it is written.
    void ErrorText(const std::string& cp1252);

    // Writes out what the standard output holds.
    void Flush();
    // The end of a command that would exit with `code`: both streams written out and closed.
    // When the standard output could not be written, says so and gives 2; when only the
    // standard error failed, a success becomes 2.
    int Finish(int code);

  private:
    void Out(std::string_view utf8);
    void Err(std::string_view utf8);

    OutputChannel& out_;
    OutputChannel& err_;
    std::string pending_;
    bool outFailed_ = false;
    bool errFailed_ = false;
};

// A message as the command line writes it, in UTF-8 without its line end: the text, then the
// file it is about as given and the cause, each after " : ". Control bytes show as escapes.
std::string MessageLine(const UserMessage& message);

// A file name as the command line shows it: its bytes as given, but its control characters (C0,
// DEL, and the C1 controls as UTF-8 spells them) and each byte that is not part of valid UTF-8
// written as escapes (\x1B, \xC2\x9B, \xE9), and a backslash as two, so that every name can be
// read back byte for byte and the output stays UTF-8.
std::string ShownFileName(const std::string& name);
// The same where " : " follows the name (a message, a line of several files' check): a name
// that would hold the first " : " of the line, or that starts with a quote, is written between
// double quotes, a quote inside as \". Any other name is ShownFileName's.
std::string SeparatedFileName(const std::string& name);
// The same as the first field of a line in the form compilers use (FILE:P:L: ...): a colon
// followed by a digit is written \x3A, so that the first ":digit" of the line, which readers
// take for the end of the name, is the one after it.
std::string GccFileName(const std::string& name);

} // namespace zunavrex
