/*
 * Loads a HEX file, a text form or a program file into one RunSource. Whichever it was, a
 * successful load ends with an image, its program starts and their origins; programs that are not
 * HEX are compiled to get there.
 */
#include "cli/run_source.h"

#include "cli/commands.h"
#include "cli/terminal.h"
#include "model/program_file.h"
#include "model/text_form.h"

namespace zunavrex {

// For HEX input this needs a load that succeeded, since starts is set only after the read is
// checked. The program number is not checked here.
bool RunSource::HasProgram(int program) const {
    if (hex) return (*starts)[static_cast<std::size_t>(program)] != kNoProgram;
    return programs.Count(program) > 0;
}

RunSourceLoad LoadRunSource(const std::string& path, RunSource& s, Terminal& terminal) {
    if (IsHexFileName(path)) {
        s.hex = std::make_unique<HexReadResult>(ReadHexFile(path));
        if (!s.hex->ok) {
            terminal.Error(s.hex->error);
            return RunSourceLoad::Unreadable;
        }
        s.image = &s.hex->image;
        s.starts = &s.hex->starts;
        s.origins = std::make_unique<ImageOrigins>(*s.starts, *s.image);
        return RunSourceLoad::Loaded;
    }
    // A program file or, recognised by its content, a text form.
    std::string bytes;
    Result read = ReadWholeFile(path, bytes);
    // A failed read also takes the else branch, where LoadCommandPrograms works from the path.
    if (read.ok && LooksLikeTextForm(bytes)) {
        read = ReadTextForm(bytes, s.programs);
        if (!read.ok) read.errors.front().file = path;
        if (!read.ok) {
            terminal.Error(read.errors.front());
            return RunSourceLoad::Unreadable;
        }
    } else if (!LoadCommandPrograms(path, s.programs, terminal)) {
        return RunSourceLoad::Unreadable;
    }
    s.compiled = CompilePrograms(
        s.programs, [&terminal](const std::string& text) { terminal.ErrorLine(text); });
    if (!s.compiled.ok) return RunSourceLoad::DoesNotCompile;
    s.image = s.compiled.image.get();
    // Points into s itself, so s must stay in place while starts is in use.
    s.starts = &s.compiled.starts;
    s.origins = std::make_unique<ImageOrigins>(*s.starts, *s.image, s.compiled.sources, s.programs);
    return RunSourceLoad::Loaded;
}

} // namespace zunavrex
