// Any bytes as a program file and as a text form. A program file that loads must come back
// from its text form byte for byte; any text must give a clean message naming a line, or
// programs whose text form reads back to the same programs and writes again to the same text.
// Plain pasted text must do the same, line by line. A loaded file's view without numbers reads
// back to the same records but for their numbers, and each line `list` writes reads back, once
// written out as the terminal writes it, to the same action and label.

#include "fuzz_support.h"
#include "model/cp1252.h"
#include "model/listing_text.h"
#include "model/program_file.h"
#include "model/text_form.h"
#include "model/visible_text.h"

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

        ProgramSet view;
        FUZZ_CHECK(ReadTextForm(WriteTextForm(loaded, LineNumbers::Left), view).ok);
        for (int p = 0; p < kProgramCount; ++p) {
            FUZZ_CHECK(view.Count(p) == loaded.Count(p));
            for (int i = 0; i < loaded.Count(p); ++i) {
                item x = view.Items(p)[i];
                x.number = loaded.Items(p)[i].number;
                FUZZ_CHECK(x == loaded.Items(p)[i]);
            }
        }

        for (int p = 0; p < kProgramCount; ++p) {
            int n = 0;
            for (const item& it : loaded.Items(p)) {
                ++n;
                if (it.code != acLabel && it.code != acCall && it.code != acJump) continue;
                // As the terminal writes the line and `import` reads it.
                const std::optional<std::string> written =
                    Utf8ToCp1252(Cp1252ToUtf8(EscapedControls(ListedLine(n, it))));
                FUZZ_CHECK(written.has_value());
                std::string_view line = *written;
                while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
                    line.remove_suffix(1);
                const auto read = ReadListingText(line, n);
                FUZZ_CHECK(std::holds_alternative<item>(read));
                FUZZ_CHECK(std::get<item>(read).code == it.code);
                FUZZ_CHECK(std::get<item>(read).number == n);
                FUZZ_CHECK(LabelView(std::get<item>(read)) == LabelView(it));
            }
        }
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
