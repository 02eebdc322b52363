#pragma once
// The way back from a compiled image to program lines: each program is decoded from its start
// to the start of the next program in image order, and a label named after the offset
// ("L0123") is put in front of every call or jump target, so that compiling the lines again
// gives the same image and start table byte for byte.

#include "compiler/image.h"
#include "model/program_set.h"
#include "model/user_message.h"

#include <functional>
#include <string>
#include <string_view>

namespace zunavrex {

class InputFile;

// The programs an image decodes to; a failure names the program and the offset.
using DecodeResult = ResultOf<ProgramSet>;

// A missing table (every entry 0xFFFF), bytes that are no instruction, operands the compiler
// never writes, a start that falls inside an instruction, a table whose order or first entry
// the compiler cannot have written, and a call or jump that aims outside the code or inside an
// instruction are refused. A program whose start is 0x7FFF is taken as empty. The image is
// filled with 0xFF, which is also the end instruction, so the last program ends after its
// last byte that is not 0xFF, with one end line after it when the image has room; a program
// that shares its start with the next one gets a single label line.
DecodeResult DecodeImage(const StartTable& starts, const Image& image);

// ReadHex then DecodeImage; the reader's message when the text is not valid Intel HEX.
DecodeResult ImportHex(std::string_view text);
// ReadHexFile then DecodeImage; every failure names the file as given.
DecodeResult ImportHexFile(const std::string& path);
// The same from a file already open, each piece read handed to `eachPiece` too (see
// ReadHexFile).
DecodeResult ImportHexFile(InputFile& file, const std::string& path,
                           const std::function<bool(std::string_view)>& eachPiece = {});

} // namespace zunavrex
