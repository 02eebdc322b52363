/*
 * Holds the rows that the parser matches a command line against: for each command its options, its
 * file counts and the function to run. The parser reads the rows to accept or refuse arguments,
 * and the resulting line keeps a pointer to its row, through which the run function and the kind
 * of its files are reached. Option specs that several commands share are constants copied into the
 * rows, so a change to one reaches each command that lists it. Checks that involve several options
 * together, or a zero job count, are left to the commands themselves.
 */
#include "cli/commands.h"
#include "cli/text_command.h"
#include "model/item.h"

namespace zunavrex {

namespace {

// -p N: one of the sixteen programs.
const OptionSpec kProgram{
    .name = "-p", .kind = OptionKind::Number, .max = kProgramCount - 1, .digits = 2};

// check's and verify's output formats, at most one of them (file_checks.h).
const OptionSpec kTextFormat{.name = "--format=text", .kind = OptionKind::Flag};
// The whole spelling, "=" included, is the option's name, so the parser sees each format as a
// separate flag and lets two different ones through. CheckFiles and PrepareGradeCommand count them
// and refuse more than one.
const OptionSpec kJsonFormat{.name = "--format=json", .kind = OptionKind::Flag};
// Listed in check's row alone: Verified writes every format but JSON as text, so verify must not
// accept this one.
const OptionSpec kGccFormat{.name = "--format=gcc", .kind = OptionKind::Flag};

// -j JOBS: how many files check and verify read and judge at the same time.
const OptionSpec kJobs{.name = "-j", .kind = OptionKind::Number, .max = 1024, .digits = 4};

// check and verify take a whole class's files.
constexpr std::size_t kAnyNumber = static_cast<std::size_t>(-1);

// Whatever is not in text form counts as a HEX file, whatever its name.
InputKind ImportedFileKind(const std::string& path) {
    return IsTextFormFile(path) ? InputKind::TextForm : InputKind::HexFile;
}

// PrepareGradeCommand makes the same choice for files found in folders; keep the two alike.
InputKind SimulatedFileKind(const std::string& path) {
    return IsHexFileName(path) ? InputKind::HexFile : InputKind::ProgramFile;
}

} // namespace

// The table is built once, on the first call, from the constants above, so call it only after
// static initialisation. A row that leaves out the file counts takes exactly one file. A Number
// option needs `digits` wide enough for its `max`: --until's 100000000000000 has 15 digits, just
// the default, so a larger limit would need `digits` raised too. Designated initialisers must
// follow the order of the struct's fields.
const std::vector<CommandSpec>& CommandTable() {
    static const std::vector<CommandSpec> table = {
        {.name = "verify",
         .options = {kTextFormat, kJsonFormat, kJobs},
         .run = RunVerify,
         .maxFiles = kAnyNumber},
        {.name = "compile",
         .options = {{.name = "-o", .required = true, .output = true},
                     {.name = "-t", .input = InputKind::Template}},
         .run = RunCompile},
        {.name = "list", .options = {kProgram}, .run = RunList},
        {.name = "print",
         .options = {{.name = "--pdf", .required = true, .output = true}, kProgram},
         .run = RunPrint},
        {.name = "check",
         .options = {kTextFormat, kJsonFormat, kGccFormat, kJobs},
         .run = RunCheck,
         .maxFiles = kAnyNumber},
        {.name = "import",
         .options = {{.name = "-o", .required = true, .output = true}},
         .run = RunImport,
         .fileKind = ImportedFileKind},
        {.name = "simulate",
         .options = {kProgram,
                     {.name = "--until", .kind = OptionKind::Number, .max = 100000000000000},
                     {.name = "--stack", .kind = OptionKind::Number, .max = 1000000},
                     {.name = "--blocking-stepper", .kind = OptionKind::Flag},
                     {.name = "--csv", .output = true},
                     {.name = "--pdf", .output = true},
                     {.name = "--floor", .kind = OptionKind::Flag},
                     {.name = "--floor-csv", .output = true},
                     {.name = "--floor-svg", .output = true},
                     {.name = "--floor-pdf", .output = true},
                     {.name = "--real-size", .kind = OptionKind::Flag},
                     {.name = "--robot"}},
         .run = RunSimulate,
         .fileKind = SimulatedFileKind},
        {.name = "text",
         .options = {{.name = "-o", .output = true},
                     {.name = "--sans-numeros", .kind = OptionKind::Flag}},
         .run = RunText},
        {.name = "diff",
         .options = {kProgram, {.name = "--numeros", .kind = OptionKind::Flag}},
         .run = RunDiff,
         .minFiles = 2,
         .maxFiles = 2},
        {.name = "compare",
         .options = {kProgram,
                     {.name = "--until", .kind = OptionKind::Number, .max = 100000000000000},
                     {.name = "--stack", .kind = OptionKind::Number, .max = 1000000},
                     {.name = "--blocking-stepper", .kind = OptionKind::Flag}},
         .run = RunCompare,
         .minFiles = 2,
         .maxFiles = 2,
         .fileKind = SimulatedFileKind},
        {.name = "grade",
         .options = {{.name = "--reference", .input = InputKind::ProgramFile},
                     {.name = "--expect", .input = InputKind::TextForm},
                     kProgram,
                     {.name = "--until", .kind = OptionKind::Number, .max = 100000000000000},
                     {.name = "--stack", .kind = OptionKind::Number, .max = 1000000},
                     {.name = "--blocking-stepper", .kind = OptionKind::Flag},
                     kTextFormat,
                     {.name = "--format=csv", .kind = OptionKind::Flag},
                     kJsonFormat,
                     {.name = "-o", .output = true},
                     {.name = "--pdf", .output = true},
                     {.name = "-j", .kind = OptionKind::Number, .max = 1024, .digits = 4},
                     {.name = "--robot"}},
         .run = RunGrade,
         .maxFiles = kAnyNumber,
         .fileKind = SimulatedFileKind},
        {.name = "upload",
         .options = {{.name = "--programmer"},
                     {.name = "--port"},
                     {.name = "--timeout", .kind = OptionKind::Number, .max = 86400, .digits = 6},
                     {.name = "--keep-hex", .output = true},
                     {.name = "-t", .input = InputKind::Template},
                     {.name = "--force", .kind = OptionKind::Flag}},
         .run = RunUploadCommand,
         .fileKind = SimulatedFileKind},
        {.name = "--help", .run = RunHelp, .minFiles = 0, .maxFiles = 0},
        {.name = "-h", .run = RunHelp, .minFiles = 0, .maxFiles = 0},
        {.name = "--version", .run = RunVersion, .minFiles = 0, .maxFiles = 0},
    };
    // Returned by reference because a parsed line's `command` points into these rows; a temporary
    // copy would leave it dangling.
    return table;
}

} // namespace zunavrex
