// Any bytes as a program file and as a text form. A program file that loads must come back
// from its text form byte for byte; any text must give a clean message naming a line, or
// programs whose text form reads back to the same programs and writes again to the same text.
// Plain pasted text must do the same, line by line.

#include "fuzz_support.h"
#include "model/listing_text.h"
#include "model/program_file.h"
#include "model/text_form.h"

#include <cstdint>
#include <string>
#include <variant>

using namespace zunavrex;
using zunavrex::fuzz::WorkPath;
using zunavrex::fuzz::WriteFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string input = WorkPath("input.pgm");
    WriteFile(input, bytes);
    ProgramSet loaded;
    if (LoadPrograms(loaded, input).ok) {
        const std::string text = WriteTextForm(loaded);
        ProgramSet back;
        FUZZ_CHECK(ReadTextForm(text, back).ok);
        FUZZ_CHECK(EncodeProgramFile(back) == EncodeProgramFile(loaded));
    }

    ProgramSet read;
    const Result r = ReadTextForm(bytes, read);
    if (r.ok) {
        const std::string text = WriteTextForm(read);
        ProgramSet again;
        FUZZ_CHECK(ReadTextForm(text, again).ok);
        FUZZ_CHECK(EncodeProgramFile(again) == EncodeProgramFile(read));
        FUZZ_CHECK(WriteTextForm(again) == text);
    } else {
        FUZZ_CHECK(r.errors.size() == 1);
        FUZZ_CHECK(r.errors.front().text.starts_with("ligne "));
        FUZZ_CHECK(EncodeProgramFile(read) == EncodeProgramFile(ProgramSet{}));
    }

    const ListingLines pasted = ReadListingLines(bytes, 1);
    if (pasted.ok) {
        std::int32_t n = 1;
        for (const item& it : pasted.lines) {
            const auto back = ReadListingText(ListingText(it, n), n);
            FUZZ_CHECK(std::holds_alternative<item>(back));
            FUZZ_CHECK(std::get<item>(back) == it);
            ++n;
        }
    } else {
        FUZZ_CHECK(pasted.lines.empty());
        FUZZ_CHECK(pasted.error.text.starts_with("ligne "));
    }
    return 0;
}
