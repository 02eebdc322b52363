/*
 * Loads a file for the simulator: a name ending in .hex is read as a ready image, anything else is
 * compiled first. Both ways end in the same image, starts and origins, which may be used only
 * after Loaded.
 */
#include "load/run_source.h"

#include "model/text_form.h"

namespace zunavrex {

bool IsHexFileName(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == ".hex";
}

bool RunSource::HasProgram(int program) const {
    // For a HEX file this needs a successful load, since `starts` is set by it; counting lines
    // also works after a failed compile.
    if (hex) return (*starts)[static_cast<std::size_t>(program)] != kNoProgram;
    return programs.Count(program) > 0;
}

ResultOf<RunSourceLoad> LoadRunSource(const std::string& path, RunSource& s,
                                      const Report& report) {
    if (IsHexFileName(path)) {
        s.hex = std::make_unique<HexReadResult>(ReadHexFile(path));
        if (!s.hex->ok) return s.hex->Error();
        s.image = &s.hex->value.image;
        s.starts = &s.hex->value.starts;
        s.origins = std::make_unique<ImageOrigins>(*s.starts, *s.image);
        return RunSourceLoad::Loaded;
    }
    // HasProgram tests `hex` first, so one left from an earlier load would answer for this file.
    s.hex.reset();
    // A program file or, recognised by its content, a text form: one open, each judged whole
    // before it is compiled.
    const Result read = LoadProgramsOrTextForm(path, s.programs);
    if (!read.ok) return read.errors.front();
    s.compiled = CompilePrograms(s.programs, report);
    if (!s.compiled.ok) return RunSourceLoad::DoesNotCompile;
    s.image = s.compiled.image.get();
    s.starts = &s.compiled.starts;
    s.origins = std::make_unique<ImageOrigins>(*s.starts, *s.image, s.compiled.sources, s.programs);
    return RunSourceLoad::Loaded;
}

} // namespace zunavrex
