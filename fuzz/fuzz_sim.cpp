// The simulator on any input. An input whose first byte is even describes a random program set
// (each choice of the tests' set builder takes one byte): it must compile, and the simulator
// over its image must give the same timeline as the line-level reference robot. An odd first
// byte makes the rest a raw image with a start table from its first bytes, as a HEX file may
// hold: the run must end with a reason, its events in time order, stepping or not.

#include "fuzz_support.h"
#include "random_sets.h"
#include "reference_robot.h"
#include "sim/image_origins.h"
#include "sim_fixture.h"
#include "timeline_text.h"

#include <algorithm>
#include <cstdint>

using namespace zunavrex;

namespace {

class ByteSource {
  public:
    ByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    int Below(int n) {
        int v = pos_ < size_ ? data_[pos_++] : 0;
        if (n > 256) v = v << 8 | (pos_ < size_ ? data_[pos_++] : 0);
        return v % n;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

void CompareWithReference(const std::uint8_t* data, std::size_t size) {
    ByteSource src(data, size);
    const ProgramSet set = test::RandomSet(src);
    SimOptions options = test::RandomOptions(src);
    // Bounds on the events a run can make: time limit times instructions between waits.
    options.timeLimitMs = std::min<std::int64_t>(options.timeLimitMs, 1000);
    options.instructionLimit = std::min<std::int64_t>(options.instructionLimit, 100);
    const int program = src.Below(kProgramCount);
    const auto c = test::CompileSet(set);
    FUZZ_CHECK(c->ok);
    Simulator sim = c->Simulate(program, options);
    sim.Run();
    const test::ReferenceRun ref = test::RunReference(set, program, options);
    FUZZ_CHECK(sim.Stop().kind == ref.stop);
    FUZZ_CHECK(test::Timeline(sim.Events()) == test::Timeline(ref.events));
}

void RunRawImage(const std::uint8_t* data, std::size_t size) {
    Image image;
    StartTable starts;
    starts.fill(kNoProgram);
    std::size_t pos = 0;
    for (std::size_t p = 0; p < 4 && pos + 1 < size; ++p, pos += 2)
        starts[p] = static_cast<std::uint16_t>(data[pos] << 8 | data[pos + 1]);
    for (std::size_t k = 0; pos < size && k < static_cast<std::size_t>(kImageSize); ++k, ++pos)
        image.bytes[k] = data[pos];
    const ImageOrigins origins(starts, image);
    SimOptions options;
    options.timeLimitMs = 1000;
    options.instructionLimit = 200;
    options.blockingStepper = size % 2 == 0;
    for (int p = 0; p < 4; ++p) {
        Simulator sim(image, starts, origins, p, options);
        for (int k = 0; k < 5 && sim.Step(); ++k) {
        }
        sim.RunTo({static_cast<int>(size % kImageSize)});
        sim.Run();
        FUZZ_CHECK(sim.Stopped());
        FUZZ_CHECK(!sim.Stop().text.empty());
        FUZZ_CHECK(!sim.Events().empty() && sim.Events().back().kind == SimEventKind::Stop);
        for (std::size_t i = 1; i < sim.Events().size(); ++i)
            FUZZ_CHECK(sim.Events()[i - 1].timeMs <= sim.Events()[i].timeMs);
        FUZZ_CHECK(sim.State().timeMs <= options.timeLimitMs);
        for (const SimEvent& e : sim.Events())
            (void)e.text.size();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (data[0] % 2 == 0)
        CompareWithReference(data + 1, size - 1);
    else
        RunRawImage(data + 1, size - 1);
    return 0;
}
