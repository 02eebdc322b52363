#include "cli/file_checks.h"

#include "analysis/analyse.h"
#include "cli/cli_texts.h"
#include "cli/json_text.h"
#include "cli/parallel_map.h"
#include "compiler/verify.h"
#include "model/cp1252.h"
#include "model/program_file.h"
#include "model/visible_text.h"

#include <optional>
#include <string>

namespace zunavrex {

namespace {

enum class Format { Text, Json, Gcc };

// A Windows-1252 text for the terminal, appended to `out`: UTF-8, control bytes shown as
// escapes.
void AppendShown(std::string& out, std::string_view cp1252) {
    AppendEscapedUtf8(out, cp1252);
}

// One line of the text format: the prefix, the text shown, the line end.
void AppendShownLine(std::string& out, const std::string& prefix, std::string_view cp1252) {
    out += prefix;
    AppendShown(out, cp1252);
    out += '\n';
}

std::string Json(const std::string& cp1252) {
    return JsonString(Cp1252ToUtf8(cp1252));
}

// What one file gives: the message said on the standard error when it could not be read, the
// standard output's text, and whether it holds an error.
struct FileReport {
    std::optional<UserMessage> failure;
    std::string out;
    bool errors = false;
};

class Checker {
  public:
    Checker(const CommandLine& line, Terminal& terminal, bool verify, Format format)
        : line_(line), terminal_(terminal), verify_(verify), format_(format) {}

    // The files are checked on `jobs` threads, each one's report written in the files' order,
    // byte for byte as one after the other.
    int Run(unsigned jobs) {
        if (format_ == Format::Json) terminal_.Utf8Text("[\n");
        ParallelInOrder<FileReport>(
            line_.files.size(), jobs,
            [this](std::size_t k) { return One(line_.files[k]); },
            [this](std::size_t k, FileReport& report) { Take(k, report); });
        if (format_ == Format::Json) terminal_.Utf8Text("\n]\n");
        return unreadable_ ? 2 : errors_ ? 1 : 0;
    }

  private:
    void Take(std::size_t k, const FileReport& report) {
        if (format_ == Format::Json && k > 0) terminal_.Utf8Text(",\n");
        if (report.failure) {
            unreadable_ = true;
            // Said on the standard error in every format, so that a failed file shows on the
            // terminal even when the JSON goes to another program.
            terminal_.Error(*report.failure);
        }
        errors_ = errors_ || report.errors;
        terminal_.Utf8Text(report.out);
    }

    // Reads and judges one file; touches nothing but its own report, so that files can be
    // checked at the same time.
    FileReport One(const std::string& file) const {
        FileReport report;
        ProgramSet programs;
        const Result loaded = LoadWholePrograms(programs, file);
        if (!loaded.ok) {
            report.failure = loaded.errors.front();
            if (format_ != Format::Json) return report;
            report.out = "{" + JsonFileMembers(file) +
                         ",\"error\":" + JsonString(MessageLine(loaded.errors.front())) +
                         (verify_ ? ",\"errors\":null" : "") + ",\"findings\":[]}";
            return report;
        }
        if (verify_)
            Verified(file, programs, report);
        else
            Checked(file, programs, report);
        return report;
    }

    // With several files in text, each line starts with its file's name.
    std::string Prefix(const std::string& file) const {
        return line_.files.size() > 1 ? SeparatedFileName(file) + Separator() : std::string();
    }

    void Checked(const std::string& file, const ProgramSet& programs, FileReport& report) const {
        const std::vector<Finding> findings = AnalysePrograms(programs);
        report.errors = HasError(findings);
        std::string& out = report.out;
        switch (format_) {
        case Format::Text: {
            const std::string prefix = Prefix(file);
            for (const Finding& f : findings)
                AppendShownLine(out, prefix, FindingLine(f));
            AppendShownLine(out, prefix, AnalysisSummary(findings));
            break;
        }
        case Format::Gcc: {
            const std::string name = GccFileName(file);
            for (const Finding& f : findings) {
                out += name;
                out += ':';
                out += std::to_string(f.program);
                out += ':';
                out += std::to_string(f.line);
                out += ": ";
                AppendShown(out, SeverityWord(f.severity));
                out += ": ";
                AppendShown(out, f.text);
                out += '\n';
            }
            break;
        }
        case Format::Json:
            out = "{" + JsonFileMembers(file) + ",\"error\":null,\"findings\":[";
            for (std::size_t k = 0; k < findings.size(); ++k) {
                const Finding& f = findings[k];
                out += std::string(k ? "," : "") + "{\"program\":" + std::to_string(f.program) +
                       ",\"line\":" + std::to_string(f.line) +
                       ",\"severity\":" + Json(SeverityWord(f.severity)) +
                       ",\"message\":" + Json(f.text) + '}';
            }
            out += "]}";
            break;
        }
    }

    void Verified(const std::string& file, const ProgramSet& programs, FileReport& report) const {
        const VerifyResult result = Verify(programs);
        report.errors = result.ErrorCount > 0;
        std::string& out = report.out;
        if (format_ != Format::Json) {
            const std::string prefix = Prefix(file);
            for (const std::string& text : result.lines)
                AppendShownLine(out, prefix, text);
            return;
        }
        out = "{" + JsonFileMembers(file) +
              ",\"error\":null,\"errors\":" + std::to_string(result.ErrorCount) + ",\"findings\":[";
        for (std::size_t k = 0; k < result.lines.size(); ++k) {
            const VerifyPlace& place = result.places[k];
            out += k ? ",{\"program\":" : "{\"program\":";
            if (place.program < 0)
                out += "null,\"line\":null";
            else
                out += std::to_string(place.program) + ",\"line\":" + std::to_string(place.line);
            out += ",\"severity\":" +
                   Json(SeverityWord(place.error ? Severity::Error : Severity::Information)) +
                   ",\"message\":" + Json(result.lines[k]) + '}';
        }
        out += "]}";
    }

    const CommandLine& line_;
    Terminal& terminal_;
    bool verify_;
    Format format_;
    bool unreadable_ = false;
    bool errors_ = false;
};

} // namespace

int CheckFiles(const CommandLine& line, Terminal& terminal, bool verify) {
    const int given =
        line.Has("--format=text") + line.Has("--format=json") + line.Has("--format=gcc");
    if (given > 1) {
        terminal.ErrorText(cli_texts::OneFormatOnly() + "\n");
        terminal.ErrorText(cli_texts::Usage());
        return 2;
    }
    const Format format = line.Has("--format=json")  ? Format::Json
                          : line.Has("--format=gcc") ? Format::Gcc
                                                     : Format::Text;
    const std::optional<long long> jobs = line.Number("-j");
    if (jobs && *jobs == 0) {
        terminal.ErrorText(cli_texts::Usage());
        return 2;
    }
    return Checker(line, terminal, verify, format)
        .Run(jobs ? static_cast<unsigned>(*jobs) : DefaultJobs());
}

} // namespace zunavrex
