#pragma once
// The Intel HEX output: the template copied line by line, the start table at 0x7F00 and
// 0x7F10, the image at 0x8000 to 0xFFFF, and the end-of-file record, every line ending CR LF.
// When the template leaves an address extension other than zero in force, an extended linear
// address record of zero comes before the table's records.

#include "compiler/image.h"
#include "model/user_message.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zunavrex {

// The default template: robot.hxx in the directory that holds the executable (as in a build
// tree) when anything of that name is there, else the installed one in share/zunavrex beside
// the executables' bin directory.
std::string TemplatePath(const std::string& executableDir);

// The template's lines with CR LF line ends: LF and CR LF both end a line, and a last line
// without a line break gets one, so the records that follow start on a line of their own.
// Every other byte is copied unchanged.
std::string CopyTemplate(std::string_view templateText);

// The records that follow the template, end-of-file record included. A record whose sixteen
// bytes are all 0xFF is left out.
std::string HexRecords(const StartTable& starts, const Image& image);
// The most bytes those records take: the start table's two records, one for each 16 bytes of
// the image (45 characters each) and the end-of-file record.
inline constexpr std::size_t kHexRecordsMaxSize = 45 * (2 + kImageSize / 16) + 13;
// Writes the same records at `out`, which has room for kHexRecordsMaxSize bytes, and returns
// their end.
char* PutHexRecords(char* out, const StartTable& starts, const Image& image);

// Replaces the file at outputPath only once the whole text has been written.
Result WriteHexFile(const std::string& outputPath, const std::string& templatePath,
                    const StartTable& starts, const Image& image);

} // namespace zunavrex
