#include "program_file.h"

#include "replacement_file.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace zunavrex {

namespace {

const char* const kSaveCaption = "Erreur lors de l'enregistrement";
const char* const kLoadCaption = "Erreur lors de la lecture";
const char* const kCannotCreate = "Impossible de cr\xE9"
                                  "er le fichier";
const char* const kWriteFailed = "Impossible d'\xE9"
                                 "crire le fichier en entier";
const char* const kCannotOpen = "Impossible d'ouvrir le fichier";
const char* const kIncoherent = "Le contenu du fichier n'est pas coh\xE9"
                                "rent";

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

FileResult Failure(const char* text, const char* caption) {
    return {false, {text, caption}};
}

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

    const auto size = static_cast<std::uint64_t>(st.st_size);
    std::uint64_t consumed = 0;
    constexpr std::size_t kChunkRecords = 512;
    std::vector<std::uint8_t> chunk(kChunkRecords * kItemBytes);
    for (int i = 0; i < kProgramCount; ++i) {
        std::int32_t index = 0;
        std::int32_t count = 0;
        if (!Read32(f.get(), index) || index != i || !Read32(f.get(), count))
            return Failure(kIncoherent, kLoadCaption);
        // Room for the lines the rest of the file can hold at most, so that a program does not
        // grow by copies and a count larger than the file reserves nothing it cannot fill.
        consumed += 8;
        const std::size_t fileRoom =
            size > consumed ? static_cast<std::size_t>(size - consumed) / kItemBytes : 0;
        if (count > 0) programs.Reserve(i, std::min(static_cast<std::size_t>(count), fileRoom));
        consumed += static_cast<std::uint64_t>(std::max(count, 0)) * kItemBytes;
        // Records are read a chunk at a time and appended as they are decoded, so a huge
        // count over a short file allocates nothing beyond what the file holds, and the
        // records before a cut stay.
        for (std::int32_t left = count; left > 0;) {
            const std::size_t wanted =
                std::min<std::size_t>(static_cast<std::size_t>(left), kChunkRecords);
            const std::size_t got = std::fread(chunk.data(), kItemBytes, wanted, f.get());
            for (std::size_t k = 0; k < got; ++k)
                programs.Append(i, DecodeItem(chunk.data() + k * kItemBytes));
            if (got != wanted) return Failure(kIncoherent, kLoadCaption);
            left -= static_cast<std::int32_t>(got);
        }
    }
    state.Modified = false;
    return {true, {}};
}

} // namespace zunavrex
