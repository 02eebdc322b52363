#include "cli/commands.h"
#include "compiler/compile.h"
#include "compiler/compiler_texts.h"
#include "compiler/hex_file.h"
#include "model/cp1252.h"
#include "model/program_file.h"
#include "model/texts.h"

namespace zunavrex {

namespace {

// The template's own messages name it inside their sentence, in the code page where it can:
// the sentence with its place for the name, or nothing when the name is not in it.
std::optional<std::string> NamingSentence(const UserMessage& m, const std::string& templ) {
    if (!m.file.empty()) return std::nullopt;
    const std::string quoted = "'" + Utf8ToCp1252(templ).value_or(templ) + "'";
    const auto at = m.text.find(quoted);
    if (at == std::string::npos) return std::nullopt;
    return std::string(m.text).replace(at, quoted.size(), "'%1'");
}

} // namespace

int CompileToHexFile(const std::string& input, const std::optional<std::string>& templ,
                     const std::string& output, Terminal& terminal, const CliContext& context) {
    ProgramFileView programs;
    const Result read = ReadProgramFile(input, programs);
    if (!read.ok) {
        terminal.Error(read.errors.front());
        return 2;
    }
    const Report report = [&terminal](const std::string& text) { terminal.ErrorLine(text); };
    const Compilation compiled = CompilePrograms(programs, report);
    // A file cut short or written to during the compile gave bytes that may be neither its
    // old content nor its new one: nothing is written from them.
    if (programs.Changed()) {
        UserMessage changed = LoadChangedMessage();
        changed.file = input;
        terminal.Error(changed);
        return 2;
    }
    if (!compiled.ok) return 1;
    const std::string templatePath = templ.value_or(TemplatePath(context.executableDir));
    const Result written = WriteHexFile(output, templatePath, compiled.starts, *compiled.image);
    for (const UserMessage& m : written.errors) {
        // The template's message names robot.hxx; here it is named as given.
        if (!m.file.empty() && m.file == templatePath && m.caption == NoTemplateMessage().caption)
            terminal.ErrorNaming(cli_texts::CannotOpenTemplate(), templatePath, m.cause);
        else if (const std::optional<std::string> sentence = NamingSentence(m, templatePath))
            terminal.ErrorNaming(*sentence, templatePath, m.cause);
        else
            terminal.Error(m);
    }
    return written.ok ? 0 : 2;
}

// The output is neither the program file nor the template (RunCommand refused it).
int RunCompile(const CommandLine& line, Terminal& terminal, const CliContext& context) {
    return CompileToHexFile(line.File(), line.Text("-t"), *line.Text("-o"), terminal, context);
}

} // namespace zunavrex
