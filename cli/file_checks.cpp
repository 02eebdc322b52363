#include "cli/file_checks.h"

#include "analysis/analyse.h"
#include "cli/cli_texts.h"
#include "cli/json_text.h"
#include "compiler/verify.h"
#include "model/cp1252.h"
#include "model/program_file.h"
#include "model/visible_text.h"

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

class Checker {
  public:
    Checker(const CommandLine& line, Terminal& terminal, bool verify, Format format)
        : line_(line), terminal_(terminal), verify_(verify), format_(format) {}

    int Run() {
        if (format_ == Format::Json) terminal_.Utf8Text("[\n");
        for (std::size_t k = 0; k < line_.files.size(); ++k) {
            if (format_ == Format::Json && k > 0) terminal_.Utf8Text(",\n");
            One(line_.files[k]);
        }
        if (format_ == Format::Json) terminal_.Utf8Text("\n]\n");
        return unreadable_ ? 2 : errors_ ? 1 : 0;
    }

  private:
    void One(const std::string& file) {
        ProgramSet programs;
        const Result loaded = LoadWholePrograms(programs, file);
        if (!loaded.ok) {
            unreadable_ = true;
            // Said on the standard error in every format, so that a failed file shows on the
            // terminal even when the JSON goes to another program.
            terminal_.Error(loaded.errors.front());
            if (format_ != Format::Json) return;
            terminal_.Utf8Text("{" + JsonFileMembers(file) +
                               ",\"error\":" + JsonString(MessageLine(loaded.errors.front())) +
                               (verify_ ? ",\"errors\":null" : "") + ",\"findings\":[]}");
            return;
        }
        if (verify_)
            Verified(file, programs);
        else
            Checked(file, programs);
    }

    // With several files in text, each line starts with its file's name.
    std::string Prefix(const std::string& file) const {
        return line_.files.size() > 1 ? SeparatedFileName(file) + Separator() : std::string();
    }

    void Checked(const std::string& file, const ProgramSet& programs) {
        const std::vector<Finding> findings = AnalysePrograms(programs);
        errors_ = errors_ || HasError(findings);
        std::string out;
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
        terminal_.Utf8Text(out);
    }

    void Verified(const std::string& file, const ProgramSet& programs) {
        const VerifyResult result = Verify(programs);
        errors_ = errors_ || result.ErrorCount > 0;
        std::string out;
        if (format_ != Format::Json) {
            const std::string prefix = Prefix(file);
            for (const std::string& text : result.lines)
                AppendShownLine(out, prefix, text);
            terminal_.Utf8Text(out);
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
        terminal_.Utf8Text(out);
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
        terminal.ErrorText(cli_texts::Usage());
        return 2;
    }
    const Format format = line.Has("--format=json")  ? Format::Json
                          : line.Has("--format=gcc") ? Format::Gcc
                                                     : Format::Text;
    return Checker(line, terminal, verify, format).Run();
}

} // namespace zunavrex
