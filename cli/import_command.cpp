/*
 * Turns a HEX file into a program file at the path given by -o, or leaves the whole command to
 * RunImportText when the input is a text form. A failed decode or save is reported and gives 2.
 */
#include "cli/commands.h"
#include "cli/text_command.h"
#include "compiler/image_decoder.h"
#include "model/program_file.h"
#include "model/texts.h"

namespace zunavrex {

// Nothing is written unless the whole HEX file decodes.
int RunImport(const CommandLine& line, Terminal& terminal, const CliContext&) {
    if (IsTextFormFile(line.File())) return RunImportText(line, terminal);
    const std::string output = *line.Text("-o");
    const DecodeResult imported = ImportHexFile(line.File());
    if (!imported.ok) {
        terminal.Error(imported.Error());
        return 2;
    }
    const Result saved = SavePrograms(imported.value, output);
    if (!saved.ok) terminal.Error(saved.errors.front());
    return saved.ok ? 0 : 2;
}

} // namespace zunavrex
