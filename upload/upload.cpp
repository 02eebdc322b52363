/*
 * Turns the user's command line into a word list, runs the tool with it and explains how it ended.
 * RunUpload drives the path: PrepareCommand splits, checks and fills the words, RunProgram runs
 * them, and ExplainUpload turns the outcome, the end of the tool's output and the port's state
 * into messages. A setting that fails a check stops the upload before anything is started. No
 * state outlives a call.
 */
#include "upload/upload.h"

#include "model/texts.h"
#include "upload/upload_texts.h"

#include <algorithm>
#include <cctype>

namespace zunavrex {

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool Holds(const std::vector<std::string>& words, std::string_view placeholder) {
    return std::any_of(words.begin(), words.end(), [placeholder](const std::string& w) {
        return w.find(placeholder) != std::string::npos;
    });
}

// The cast to unsigned char is needed because tolower() is undefined for negative values, which
// bytes of accented letters can have as plain char.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Tools say so in English, or in French when they are translated.
bool SaysPermissionDenied(std::string_view output) {
    // Lower() may leave accented letters alone, so the French phrases stop just before their "é"
    // and match whatever its encoding or case.
    const std::string lower = Lower(output);
    for (const char* phrase :
         {"permission denied", "permission non accord", "permission refus", "eacces"})
        if (lower.find(phrase) != std::string::npos) return true;
    return false;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& n : names) {
        if (!joined.empty()) joined += ", ";
        joined += n;
    }
    return joined;
}

} // namespace

// Quotes do not end a word, they only change how characters are read: a"b c"d gives the single
// word ab cd. On false, `words` may already hold the words before the unclosed quote.
bool SplitCommandLine(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    std::string word;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (Blank(c)) {
            // inWord, not the word's length, decides, so '' or "" yields an empty argument instead
            // of vanishing. The clear() below is needed since a moved-from string has no
            // guaranteed content.
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '\'') {
            const std::size_t close = line.find('\'', i + 1);
            if (close == std::string::npos) return false;
            word.append(line, i + 1, close - i - 1);
            // Stops on the closing quote; the loop's ++i then steps past it.
            i = close;
        } else if (c == '"') {
            for (++i;; ++i) {
                if (i >= line.size()) return false;
                if (line[i] == '"') break;
                // Skips the backslash only before a quote or another backslash: "a\"b" gives a"b,
                // while "a\b" keeps its backslash.
                if (line[i] == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\'))
                    ++i;
                word += line[i];
            }
        } else if (c == '\\') {
            // A backslash that ends the line has nothing to keep and is dropped.
            if (i + 1 < line.size()) word += line[++i];
        } else {
            word += c;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return true;
}

std::vector<std::string> FillPlaceholders(const std::vector<std::string>& words,
                                          const std::string& hexPath, const std::string& port) {
    std::vector<std::string> filled;
    filled.reserve(words.size());
    for (const std::string& w : words) {
        std::string out;
        // The index moves only through `w`, never through what was put in, so a path that contains
        // "{port}" is copied unchanged. With port P, the word -P{port}:x becomes -PP:x.
        for (std::size_t i = 0; i < w.size();) {
            if (w.compare(i, 5, "{hex}") == 0) {
                out += hexPath;
                i += 5;
            } else if (w.compare(i, 6, "{port}") == 0) {
                out += port;
                i += 6;
            } else {
                out += w[i++];
            }
        }
        filled.push_back(std::move(out));
    }
    return filled;
}

// Splitting comes before filling, so blanks or quotes in the path or port cannot make new words.
// The first failed check gives the only message.
PreparedCommand PrepareCommand(const UploadRequest& request) {
    PreparedCommand prepared;
    std::vector<std::string> words;
    if (!SplitCommandLine(request.commandLine, words)) {
        prepared.error = UnclosedQuoteMessage(request.commandLine);
        return prepared;
    }
    if (words.empty()) {
        prepared.error = NoProgrammerMessage();
        return prepared;
    }
    if (!Holds(words, "{hex}")) {
        prepared.error = NoHexPlaceholderMessage();
        return prepared;
    }
    if (Holds(words, "{port}") && request.port.empty()) {
        prepared.error = NoPortMessage();
        return prepared;
    }
    prepared.ok = true;
    prepared.words = FillPlaceholders(words, request.hexPath, request.port);
    return prepared;
}

std::vector<UserMessage> ExplainUpload(const UploadRequest& request, const ProgramOutcome& end,
                                       std::string_view toolOutput,
                                       const std::vector<std::string>& presentPorts) {
    // These ends explain themselves, so they return before the port is looked at.
    switch (end.end) {
    case ProgramEnd::NotFound:
        return {ToolNotFoundMessage(end.path), ToolInstallMessage()};
    case ProgramEnd::NotExecutable:
        return {ToolCannotStartMessage(end.path, end.error)};
    case ProgramEnd::Cancelled:
        return {UploadCancelledMessage()};
    default:
        break;
    }
    if (end.Succeeded()) return {UploadDoneMessage()};
    std::vector<UserMessage> said;
    if (end.end == ProgramEnd::TimedOut)
        said.push_back(ToolTimedOutMessage(request.timeLimit.count()));
    else if (end.end == ProgramEnd::Signalled)
        said.push_back(ToolSignalledMessage(end.status));
    else
        said.push_back(ToolFailedMessage(end.status));
    std::vector<std::string> words;
    // The command line is split again because the request holds only its raw text. CheckPort()
    // runs only if the command uses a port and one is set; otherwise the port counts as usable.
    const bool usesPort = SplitCommandLine(request.commandLine, words) && Holds(words, "{port}") &&
                          !request.port.empty();
    const PortState port = usesPort ? CheckPort(request.port) : PortState::Usable;
    // Permission is tested before absence, and either the tool's words or the port check is
    // enough.
    if (SaysPermissionDenied(toolOutput) || port == PortState::NoPermission) {
        said.push_back(PortPermissionMessage(request.port));
        said.push_back(DialoutMessage());
    } else if (port == PortState::Absent) {
        said.push_back(PortAbsentMessage(request.port));
        said.push_back(presentPorts.empty() ? NoPortPresentMessage()
                                            : PortsPresentMessage(Joined(presentPorts)));
    }
    return said;
}

UploadResult RunUpload(const UploadRequest& request,
                       const std::function<void(std::string_view)>& output,
                       const std::atomic<bool>* cancel,
                       const std::function<std::vector<std::string>()>& presentPorts) {
    UploadResult result;
    const PreparedCommand prepared = PrepareCommand(request);
    // Returns with the default status kUploadCannotRun and no words.
    if (!prepared.ok) {
        result.messages.push_back(prepared.error);
        return result;
    }
    result.words = prepared.words;
    // What the tool said last is kept to look for its reasons; a few kilobytes hold them.
    constexpr std::size_t kKept = 16384;
    std::string tail;
    RunOptions options;
    options.timeLimit = request.timeLimit;
    options.cancel = cancel;
    options.output = [&](std::string_view piece) {
        tail.append(piece);
        // Trimming waits until the tail passes 32768 bytes and then keeps the last 16384, so the
        // text is not shifted for every piece: at 40000 bytes the first 23616 go.
        if (tail.size() > 2 * kKept) tail.erase(0, tail.size() - kKept);
        if (output) output(piece);
    };
    result.outcome = RunProgram(prepared.words, options);
    const ProgramEnd end = result.outcome.end;
    // Timeouts, signals and cancelling all count as kUploadToolFailed; only a tool that never
    // started gives kUploadCannotRun.
    result.status = result.outcome.Succeeded() ? kUploadDone
                    : end == ProgramEnd::NotFound || end == ProgramEnd::NotExecutable
                        ? kUploadCannotRun
                        : kUploadToolFailed;
    // A cancelled run has the failed status too, but its message needs no ports, so presentPorts
    // is not called for it.
    const bool failed = result.status == kUploadToolFailed && end != ProgramEnd::Cancelled;
    result.messages =
        ExplainUpload(request, result.outcome, tail,
                      failed && presentPorts ? presentPorts() : std::vector<std::string>{});
    return result;
}

} // namespace zunavrex
