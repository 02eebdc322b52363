#include "program_file.h"

#include "replacement_file.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace zunavrex {

namespace {

const char* const kSaveCaption = "Erreur lors de l'enregistrement";
const char* const kLoadCaption = "Erreur lors de la lecture";
const char* const kCannotCreate = "Impossible de cr\xE9" "er le fichier";
const char* const kWriteFailed = "Impossible d'\xE9" "crire le fichier en entier";
const char* const kCannotOpen = "Impossible d'ouvrir le fichier";
const char* const kIncoherent = "Le contenu du fichier n'est pas coh\xE9" "rent";

void Append32(std::string& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
    out += static_cast<char>((v >> 16) & 0xFF);
    out += static_cast<char>((v >> 24) & 0xFF);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool Read32(std::FILE* f, std::int32_t& value) {
    unsigned char b[4];
    if (std::fread(b, 1, 4, f) != 4) return false;
    value = static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                      std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
    return true;
}

FileResult Failure(const char* text, const char* caption) { return {false, {text, caption}}; }

} // namespace

std::string EncodeProgramFile(const ProgramSet& programs) {
    std::string out;
    out.reserve(8 * kProgramCount + kItemBytes * programs.TotalLines());
    for (int i = 0; i < kProgramCount; ++i) {
        Append32(out, i);
        Append32(out, programs.Count(i));
        for (const item& it : programs.Items(i)) {
            const ItemBytes b = EncodeItem(it);
            out.append(reinterpret_cast<const char*>(b.data()), b.size());
        }
    }
    return out;
}

FileResult SavePrograms(const ProgramSet& programs, EditorState& state, const std::string& path) {
    ReplacementFile file(path);
    if (!file.IsOpen()) return Failure(kCannotCreate, kSaveCaption);
    if (!file.Commit(EncodeProgramFile(programs))) return Failure(kWriteFailed, kSaveCaption);
    state.Modified = false;
    return {true, {}};
}

FileResult LoadPrograms(ProgramSet& programs, EditorState& state, const std::string& path) {
    // Only a regular file is opened: a FIFO would block the editor and a directory has no
    // content to read.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return Failure(kCannotOpen, kLoadCaption);
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
    if (!f) return Failure(kCannotOpen, kLoadCaption);

    for (int i = 0; i < kProgramCount; ++i) {
        std::int32_t index = 0;
        std::int32_t count = 0;
        if (!Read32(f.get(), index) || index != i || !Read32(f.get(), count))
            return Failure(kIncoherent, kLoadCaption);
        // Records are appended one by one as they are read, so a huge count over a short
        // file allocates nothing beyond what the file holds.
        for (std::int32_t n = 0; n < count; ++n) {
            std::uint8_t b[kItemBytes];
            if (std::fread(b, 1, kItemBytes, f.get()) != kItemBytes)
                return Failure(kIncoherent, kLoadCaption);
            programs.Append(i, DecodeItem(b));
        }
    }
    state.Modified = false;
    return {true, {}};
}

} // namespace zunavrex
