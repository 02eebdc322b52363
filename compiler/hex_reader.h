#pragma once
// Reads an Intel HEX file back into the start table and the image: the records the template
// holds below 0x7F00 and above 0xFFFF are skipped, the table is read at 0x7F00 to 0x7F1F and
// the image at 0x8000 to 0xFFFF. Record types 00 (data), 01 (end of file), 02 (extended segment
// address) and 04 (extended linear address) are understood; 03 and 05 (start address) are accepted
// and ignored.

#include "compiler/image.h"
#include "model/user_message.h"

#include <functional>
#include <string>
#include <string_view>

namespace zunavrex {

class InputFile;

// What a HEX file holds for the robot. A failure names the line of the faulty record.
struct HexContent {
    StartTable starts{}; // bytes no record fills read as 0xFF, so an entry may be 0xFFFF
    Image image;         // bytes no record fills stay 0xFF
};
using HexReadResult = ResultOf<HexContent>;

// Lines end with CR, LF or CR LF; empty lines are passed over; upper and lower case digits
// are both accepted. The first end-of-file record ends the reading; a text without one is
// refused, since it is most likely cut short. Bytes at 0x7F20 to 0x7FFF belong neither to the
// table nor to the image and are passed over like the template's; two different values for
// one byte of the table or the image are refused. A data record's address wraps within the
// 64 KB its extension selects.
HexReadResult ReadHex(std::string_view text);

// The file at `path`, read as by ReadHex a piece at a time, so that a file of any size takes
// the same memory. A failure names the file as given and, when the file cannot be read, the
// cause.
HexReadResult ReadHexFile(const std::string& path);
// The same from a file already open, `path` naming it in a message. Each piece read is handed
// to `eachPiece` too, before the reader sees it, so that a caller can copy the very bytes
// read, all of them, the end-of-file record's and any after it; when it gives false, the
// reading stops there and the result is of no use (the caller knows why it stopped).
HexReadResult ReadHexFile(InputFile& file, const std::string& path,
                          const std::function<bool(std::string_view)>& eachPiece = {});

} // namespace zunavrex
