// zunavrexc grade FILE... [--reference REF] [--expect ATTENDUS.txt]: a whole class at once. Each
// file's graded programs are run on the virtual robot and compared with the reference's as
// `compare` does (A the file, B the reference), the expectations checked on their runs, and the
// file's errors and warnings counted as `check` finds them. A folder stands for the .pgm files
// in it, in name order. The report in text (one block per file, then how many conform), CSV or
// JSON, on the standard output or into -o REPORT; --pdf makes the printed report in the
// printing companion. The robot's build for "position à la fin" comes from the editor's settings
// and --robot, as for simulate --floor. Exit 0 when every file conforms, 1 when one does not (or
// cannot be read), 2 when the reference or the expectations cannot be read, or the arguments are
// wrong.

#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/terminal.h"
#include "compiler/compiler_texts.h"
#include "grade/grade_report.h"
#include "grade/grade_texts.h"
#include "model/cp1252.h"
#include "model/texts.h"
#include "model/visible_text.h"
#include "posix/replacement_file.h"
#include "posix/same_file.h"

#include <thread>

namespace zunavrex {

namespace {

enum class Format { Text, Csv, Json };

std::string Shown(const std::string& cp1252) {
    return Cp1252ToUtf8(EscapedControls(cp1252));
}

std::string Json(const std::string& cp1252) {
    return JsonString(Cp1252ToUtf8(cp1252));
}

std::string JsonCount(const std::optional<int>& n) {
    return n ? std::to_string(*n) : "null";
}

const char* ResultCode(GradeResult result) {
    switch (result) {
    case GradeResult::Same:
        return "same";
    case GradeResult::Different:
        return "different";
    case GradeResult::DoesNotCompile:
        return "error";
    case GradeResult::Unreadable:
        break;
    }
    return "unreadable";
}

std::size_t ConformingFiles(const std::vector<FileGrade>& grades) {
    std::size_t n = 0;
    for (const FileGrade& g : grades)
        n += g.Conforms();
    return n;
}

std::string TextReport(const std::vector<FileGrade>& grades) {
    // The separator and the program's line start are ASCII: they need no conversion.
    const std::string& separator = grade_texts::Separator();
    std::string out;
    for (const FileGrade& g : grades) {
        out += ShownFileName(g.file);
        if (g.errors) out += separator + Shown(grade_texts::Counts(*g.errors, *g.warnings));
        out += '\n';
        for (const ProgramGrade& p : g.programs) {
            out += grade_texts::ProgramLineStart(p.program) + Shown(ResultWords(p.result));
            if (!p.detail.empty()) out += separator + Shown(p.detail);
            out += '\n';
        }
        out += '\n';
    }
    out += Shown(grade_texts::Summary(ConformingFiles(grades), grades.size())) + '\n';
    return out;
}

std::string JsonReport(const GradeSetup& setup, const std::vector<FileGrade>& grades) {
    const auto optionalFile = [](const std::optional<std::string>& f) {
        return f ? JsonString(*f) : std::string("null");
    };
    std::string out = "{\"reference\":" + optionalFile(setup.referenceFile) +
                      ",\"expect\":" + optionalFile(setup.expectationsFile) + ",\"files\":[";
    for (std::size_t k = 0; k < grades.size(); ++k) {
        const FileGrade& g = grades[k];
        out += std::string(k ? ",\n" : "\n") + "{\"file\":" + JsonString(g.file) +
               ",\"errors\":" + JsonCount(g.errors) + ",\"warnings\":" + JsonCount(g.warnings) +
               ",\"programs\":[";
        for (std::size_t i = 0; i < g.programs.size(); ++i) {
            const ProgramGrade& p = g.programs[i];
            out += std::string(i ? "," : "") + "{\"program\":" + std::to_string(p.program) +
                   ",\"result\":\"" + ResultCode(p.result) +
                   "\",\"detail\":" + (p.detail.empty() ? std::string("null") : Json(p.detail)) +
                   ",\"expectations\":[";
            for (std::size_t e = 0; e < p.expectations.size(); ++e) {
                const ExpectationOutcome& o = p.expectations[e];
                out += std::string(e ? "," : "") + "{\"text\":" + Json(o.expectation->text) +
                       ",\"holds\":" + (o.holds ? "true" : "false") +
                       ",\"measured\":" + Json(o.measured) + '}';
            }
            out += "]}";
        }
        out += "]}";
    }
    out += "\n],\"summary\":{\"files\":" + std::to_string(grades.size()) +
           ",\"conforming\":" + std::to_string(ConformingFiles(grades)) + "}}\n";
    return out;
}

// Writes `report` into `path` through the safe replacement; false with the message said.
bool WriteReport(const std::string& path, const std::string& report, Terminal& terminal) {
    ReplacementFile file(path);
    const bool opened = file.IsOpen();
    if (opened && file.Commit(report)) return true;
    UserMessage m = opened ? HexWriteFailedMessage() : HexCannotCreateMessage();
    m.file = path;
    if (file.Error() != 0) m.cause = FileCause(file.Error());
    terminal.Error(m);
    return false;
}

} // namespace

unsigned GradeJobs(const CommandLine& line) {
    if (const auto jobs = line.Number("-j")) return static_cast<unsigned>(*jobs);
    return std::max(1u, std::thread::hardware_concurrency());
}

std::optional<int> PrepareGradeCommand(const CommandLine& line, Terminal& terminal,
                                       GradeSetup& setup, std::vector<std::string>& files) {
    const int formats =
        line.Has("--format=text") + line.Has("--format=csv") + line.Has("--format=json");
    if (formats > 1 || (!line.Has("--reference") && !line.Has("--expect")) ||
        line.Number("-j") == 0) {
        terminal.ErrorText(cli_texts::Usage());
        return 2;
    }
    files = ExpandFolders(line.files);
    // A folder's files are inputs too: no output may be one of them.
    for (const char* output : {"-o", "--pdf"}) {
        const std::optional<std::string> out = line.Text(output);
        if (!out) continue;
        for (const std::string& file : files) {
            if (!SameFile(*out, file)) continue;
            const InputKind kind =
                IsHexFileName(file) ? InputKind::HexFile : InputKind::ProgramFile;
            terminal.ErrorNaming(OutputIsInputMessage("%1", kind).text, *out);
            return 2;
        }
    }
    GradeOptions options;
    options.sim = SimulationOptions(line);
    if (const auto p = line.Number("-p")) options.program = static_cast<int>(*p);
    // The robot's build, as simulate reads it: the editor's settings, then --robot.
    const std::optional<RobotGeometry> robot = SimulationRobot(line, terminal);
    if (!robot) return 2;
    options.robot = *robot;
    if (const std::optional<UserMessage> error =
            PrepareGrading(setup, line.Text("--reference"), line.Text("--expect"), options)) {
        terminal.Error(*error);
        return 2;
    }
    return std::nullopt;
}

int GradeExitCode(const std::vector<FileGrade>& grades) {
    return ConformingFiles(grades) == grades.size() ? 0 : 1;
}

int RunGrade(const CommandLine& line, Terminal& terminal, const CliContext& context) {
    if (line.Has("--pdf") && !context.print) {
        terminal.ErrorLine(cli_texts::PrintUnavailable());
        return 2;
    }
    GradeSetup setup;
    std::vector<std::string> files;
    if (const std::optional<int> failed = PrepareGradeCommand(line, terminal, setup, files))
        return *failed;
    const std::vector<FileGrade> grades = GradeFiles(setup, files, GradeJobs(line));
    const Format format = line.Has("--format=csv")    ? Format::Csv
                          : line.Has("--format=json") ? Format::Json
                                                      : Format::Text;
    const std::string report = format == Format::Csv    ? GradeCsv(grades)
                               : format == Format::Json ? JsonReport(setup, grades)
                                                        : TextReport(grades);
    if (const std::optional<std::string> out = line.Text("-o")) {
        if (!WriteReport(*out, report, terminal)) return 2;
    } else {
        terminal.Utf8Text(report);
    }
    const int code = GradeExitCode(grades);
    if (!line.Has("--pdf")) return code;
    // The PDF needs the graphics libraries: the printing companion grades the files again
    // and draws the report; its exit status is the command's.
    terminal.Flush();
    return context.print(line.args);
}

} // namespace zunavrex
