// Writes the generated inputs into a directory for the whole-process timings:
//   full.pgm   the set that fills the whole image (compiles without a report line)
//   full.bin   its compiled 32768-byte image, the same bytes objcopy gets
//   large.pgm  30,000 lines with 2,000 labels
//   p10k.pgm   10,000 lines in program 0
//   p30k.pgm   30,000 lines in program 0

#include "compiler/compile.h"
#include "inputs.h"
#include "model/program_file.h"

#include <cstdio>
#include <iostream>
#include <string>

using namespace zunavrex;

namespace {

bool Save(const ProgramSet& set, const std::string& path) {
    const Result saved = SavePrograms(set, path);
    if (!saved.ok) std::cerr << path << ": " << saved.errors.front().text << '\n';
    return saved.ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zunavrex_bench_inputs_write DIRECTORY\n";
        return 2;
    }
    const std::string dir = argv[1];
    const ProgramSet full = bench::FullImageSet();
    int reported = 0;
    const Report report = [&reported](const std::string& line) {
        std::cerr << line << '\n';
        ++reported;
    };
    const Compilation compiled = CompilePrograms(full, report);
    if (!compiled.ok || reported != 0) return 1;
    const Image& image = *compiled.image;

    std::FILE* bin = std::fopen((dir + "/full.bin").c_str(), "wb");
    if (!bin || std::fwrite(image.bytes.data(), 1, image.bytes.size(), bin) != image.bytes.size()) {
        std::cerr << dir << "/full.bin: write failed\n";
        return 1;
    }
    std::fclose(bin);
    const bool ok = Save(full, dir + "/full.pgm") &&
                    Save(bench::LargeSet(30000, 2000), dir + "/large.pgm") &&
                    Save(bench::SingleProgram(0, 10000), dir + "/p10k.pgm") &&
                    Save(bench::SingleProgram(0, 30000), dir + "/p30k.pgm");
    std::cout << "full.pgm: " << full.TotalLines() << " lines, " << compiled.labels.Entries().size()
              << " labels, image " << image.bytes.size() << " bytes\n";
    return ok ? 0 : 1;
}
