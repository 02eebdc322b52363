#include "hex_file.h"

#include "replacement_file.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>

namespace zunavrex {

namespace {

const char* const kOpenCaption = "Erreur d'ouverture du fichier";
const char* const kNoTemplate = "Impossible d'ouvrir le fichier 'robot.hxx'";
const char* const kCannotCreate = "Impossible de cr\xE9" "er le fichier demand\xE9";
const char* const kWriteCaption = "Erreur d'\xE9" "criture du fichier";
const char* const kWriteFailed = "Impossible d'\xE9" "crire le fichier demand\xE9 en entier";

constexpr char kDigits[] = "0123456789ABCDEF";

void AppendByte(std::string& out, std::uint8_t b, std::uint8_t& sum) {
    out += kDigits[b >> 4];
    out += kDigits[b & 0x0F];
    sum = static_cast<std::uint8_t>(sum + b);
}

// One 16-byte data record; left out when every byte is 0xFF.
void AppendRecord(std::string& out, std::uint16_t address, const std::uint8_t* data) {
    bool blank = true;
    for (int i = 0; i < 16 && blank; ++i) blank = data[i] == 0xFF;
    if (blank) return;
    std::uint8_t sum = 0;
    out += ':';
    AppendByte(out, 0x10, sum);
    AppendByte(out, static_cast<std::uint8_t>(address >> 8), sum);
    AppendByte(out, static_cast<std::uint8_t>(address), sum);
    AppendByte(out, 0x00, sum);
    for (int i = 0; i < 16; ++i) AppendByte(out, data[i], sum);
    std::uint8_t ignored = 0;
    AppendByte(out, static_cast<std::uint8_t>(-sum), ignored);
    out += "\r\n";
}

std::optional<std::string> ReadTemplate(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

} // namespace

std::string CopyTemplate(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32 + 2);
    while (!text.empty()) {
        const auto lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
        // A CR belongs to the line end only before an LF; a CR that ends the text is kept.
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        out += line;
        out += "\r\n";
    }
    return out;
}

std::string HexRecords(const StartTable& starts, const Image& image) {
    std::string out;
    out.reserve(45 * (2 + kImageSize / 16) + 13);
    std::uint8_t table[32];
    for (int i = 0; i < kProgramCount; ++i) {
        table[2 * i] = static_cast<std::uint8_t>(starts[i] >> 8);
        table[2 * i + 1] = static_cast<std::uint8_t>(starts[i]);
    }
    AppendRecord(out, 0x7F00, table);
    AppendRecord(out, 0x7F10, table + 16);
    for (int k = 0; k < kImageSize / 16; ++k)
        AppendRecord(out, static_cast<std::uint16_t>(0x8000 + 16 * k), image.bytes.data() + 16 * k);
    out += ":00000001FF\r\n";
    return out;
}

HexResult WriteHexFile(const std::string& outputPath, const std::string& templatePath,
                       const StartTable& starts, const Image& image) {
    const std::optional<std::string> templateText = ReadTemplate(templatePath);
    ReplacementFile output(outputPath);
    HexResult result;
    if (!templateText) result.errors.push_back({kNoTemplate, kOpenCaption});
    if (!output.IsOpen()) result.errors.push_back({kCannotCreate, kOpenCaption});
    if (!result.errors.empty()) return result;

    if (!output.Commit(CopyTemplate(*templateText) + HexRecords(starts, image))) {
        result.errors.push_back({kWriteFailed, kWriteCaption});
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace zunavrex
