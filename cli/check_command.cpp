#include "cli/check_command.h"

#include "analysis/analyse.h"
#include "cli/cli.h"
#include "cli/json_text.h"
#include "compiler/verify.h"
#include "model/cp1252.h"
#include "model/program_file.h"
#include "model/visible_text.h"

namespace zunavrex {

namespace {

// The name as given, in the bytes the system spells it; only its control bytes are escaped.
std::string ShownName(const std::string& file) {
    std::string shown;
    for (const char c : file) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            shown += EscapedControls(std::string(1, c));
        else
            shown += c;
    }
    return shown;
}

// A Windows-1252 line for the terminal: UTF-8, control bytes shown as escapes.
std::string Terminal(const std::string& cp1252) {
    return Cp1252ToUtf8(EscapedControls(cp1252));
}

std::string Json(const std::string& cp1252) {
    return JsonString(Cp1252ToUtf8(cp1252));
}

class Checker {
  public:
    Checker(const CheckArguments& a, std::ostream& out, std::ostream& err)
        : a_(a), out_(out), err_(err) {}

    int Run() {
        if (a_.format == CheckFormat::Json) out_ << "[\n";
        for (std::size_t k = 0; k < a_.files.size(); ++k) {
            if (a_.format == CheckFormat::Json && k > 0) out_ << ",\n";
            One(a_.files[k]);
        }
        if (a_.format == CheckFormat::Json) out_ << "\n]\n";
        return unreadable_ ? 2 : errors_ ? 1 : 0;
    }

  private:
    void One(const std::string& file) {
        ProgramSet programs;
        const Result loaded = LoadPrograms(programs, file);
        if (!loaded.ok) {
            unreadable_ = true;
            const std::string message = MessageLine(loaded.errors.front());
            if (a_.format == CheckFormat::Json)
                out_ << "{\"file\":" << JsonString(file) << ",\"error\":" << JsonString(message)
                     << (a_.verify ? ",\"errors\":null" : "") << ",\"findings\":[]}";
            else
                err_ << message << '\n';
            return;
        }
        if (a_.verify)
            Verified(file, programs);
        else
            Checked(file, programs);
    }

    // With several files in text, each line starts with its file's name.
    std::string Prefix(const std::string& file) const {
        return a_.files.size() > 1 ? ShownName(file) + " : " : std::string();
    }

    void Checked(const std::string& file, const ProgramSet& programs) {
        const std::vector<Finding> findings = AnalysePrograms(programs);
        errors_ = errors_ || HasError(findings);
        switch (a_.format) {
        case CheckFormat::Text: {
            const std::string prefix = Prefix(file);
            for (const Finding& f : findings)
                out_ << prefix << Terminal(FindingLine(f)) << '\n';
            out_ << prefix << Terminal(AnalysisSummary(findings)) << '\n';
            break;
        }
        case CheckFormat::Gcc: {
            const std::string name = ShownName(file);
            for (const Finding& f : findings)
                out_ << name << ':' << f.program << ':' << f.line << ": "
                     << Terminal(SeverityWord(f.severity)) << ": " << Terminal(f.text) << '\n';
            break;
        }
        case CheckFormat::Json:
            out_ << "{\"file\":" << JsonString(file) << ",\"error\":null,\"findings\":[";
            for (std::size_t k = 0; k < findings.size(); ++k) {
                const Finding& f = findings[k];
                out_ << (k ? "," : "") << "{\"program\":" << f.program << ",\"line\":" << f.line
                     << ",\"severity\":" << Json(SeverityWord(f.severity))
                     << ",\"message\":" << Json(f.text) << '}';
            }
            out_ << "]}";
            break;
        }
    }

    void Verified(const std::string& file, const ProgramSet& programs) {
        const VerifyResult result = Verify(programs);
        errors_ = errors_ || result.ErrorCount > 0;
        if (a_.format != CheckFormat::Json) {
            const std::string prefix = Prefix(file);
            for (const std::string& line : result.lines)
                out_ << prefix << Terminal(line) << '\n';
            return;
        }
        out_ << "{\"file\":" << JsonString(file)
             << ",\"error\":null,\"errors\":" << result.ErrorCount << ",\"findings\":[";
        for (std::size_t k = 0; k < result.lines.size(); ++k) {
            const VerifyPlace& place = result.places[k];
            out_ << (k ? "," : "") << "{\"program\":";
            if (place.program < 0)
                out_ << "null,\"line\":null";
            else
                out_ << place.program << ",\"line\":" << place.line;
            out_ << ",\"severity\":"
                 << Json(SeverityWord(place.error ? Severity::Error : Severity::Information))
                 << ",\"message\":" << Json(result.lines[k]) << '}';
        }
        out_ << "]}";
    }

    const CheckArguments& a_;
    std::ostream& out_;
    std::ostream& err_;
    bool unreadable_ = false;
    bool errors_ = false;
};

} // namespace

std::optional<CheckArguments> ParseCheckArguments(const std::vector<std::string>& args) {
    if (args.empty() || (args[0] != "check" && args[0] != "verify")) return std::nullopt;
    CheckArguments a;
    a.verify = args[0] == "verify";
    bool haveFormat = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--format=", 0) == 0) {
            const std::string format = arg.substr(9);
            if (haveFormat) return std::nullopt;
            haveFormat = true;
            if (format == "text")
                a.format = CheckFormat::Text;
            else if (format == "json")
                a.format = CheckFormat::Json;
            else if (format == "gcc" && !a.verify)
                a.format = CheckFormat::Gcc;
            else
                return std::nullopt;
        } else if (arg.empty() || (arg.size() > 1 && arg[0] == '-')) {
            return std::nullopt;
        } else {
            a.files.push_back(arg);
        }
    }
    if (a.files.empty()) return std::nullopt;
    return a;
}

int RunCheckCommand(const CheckArguments& arguments, std::ostream& out, std::ostream& err) {
    return Checker(arguments, out, err).Run();
}

} // namespace zunavrex
