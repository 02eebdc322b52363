// The robot on the floor from outside input: `--robot`'s text and the settings file's, then a
// motor timeline. A build read from either keeps its lengths within their range; the path's
// rows start at 0, go forward in time one row a time and end at the run's end, the same whether
// the path is kept or followed as it goes; every pose is finite and no farther from the start
// than the wheels can take it, its cap within ]-180, 180]; the CSV never shows "-0.0".

#include "cli/settings_file.h"
#include "fuzz_support.h"
#include "sim/floor_path.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace zunavrex;

namespace {

void CheckLengths(const RobotGeometry& r) {
    FUZZ_CHECK(r.wheelSpeed >= kRobotMinLength && r.wheelSpeed <= kRobotMaxLength);
    FUZZ_CHECK(r.track >= kRobotMinLength && r.track <= kRobotMaxLength);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte: how much of the rest is `--robot`'s text, then as much the settings'.
    const std::size_t n = std::min<std::size_t>(data[0], size - 1);
    const std::string option(reinterpret_cast<const char*>(data + 1), n);
    const std::size_t m = std::min<std::size_t>(data[0], size - 1 - n);
    const std::string settings(reinterpret_cast<const char*>(data + 1 + n), m);
    const std::uint8_t* timeline = data + 1 + n + m;
    const std::size_t steps = (size - 1 - n - m) / 2;

    const RobotGeometry fromSettings = RobotFromSettings([&settings](const char* key) {
        const std::string_view k(key);
        const std::size_t slash = k.find('/');
        return IniValue(settings, k.substr(0, slash), k.substr(slash + 1));
    });
    CheckLengths(fromSettings);
    std::string error;
    const std::optional<RobotGeometry> parsed = ParseRobotOption(option, fromSettings, error);
    FUZZ_CHECK(parsed.has_value() == error.empty());
    const RobotGeometry robot = parsed.value_or(fromSettings);
    CheckLengths(robot);

    // Two bytes a step: the time that passes (0 to 63 ms, times 64 when the top bits say so)
    // and the two motors' states.
    const DcState states[] = {DcState::Off, DcState::Plus, DcState::Minus, DcState::Freewheel};
    std::vector<SimEvent> events;
    std::int64_t t = 0;
    for (std::size_t i = 0; i < steps; ++i) {
        const std::uint8_t a = timeline[2 * i], b = timeline[2 * i + 1];
        t += (a & 0x3F) * ((a & 0xC0) == 0xC0 ? 64 : 1);
        SimEvent e;
        e.timeMs = t;
        e.dc1 = states[b & 3];
        e.dc2 = states[(b >> 2) & 3];
        events.push_back(e);
    }
    SimEvent stop;
    stop.timeMs = t;
    stop.kind = SimEventKind::Stop;
    if (!events.empty()) {
        stop.dc1 = events.back().dc1;
        stop.dc2 = events.back().dc2;
    }
    events.push_back(stop);

    std::vector<std::pair<std::int64_t, FloorPose>> streamed;
    FloorPath followed(robot, false);
    followed.SetRowSink([&streamed](std::int64_t ms, const FloorPose& pose) {
        streamed.emplace_back(ms, pose);
    });
    for (const SimEvent& e : events)
        followed.Add(e);
    const FloorPath path = BuildFloorPath(events, robot);
    const auto rows = path.Rows();
    FUZZ_CHECK(!rows.empty() && rows.front().first == 0 && rows.back().first == path.EndMs());
    FUZZ_CHECK(path.EndMs() == t && path.Ended());
    FUZZ_CHECK(streamed.size() == rows.size());
    const double reach = robot.wheelSpeed * static_cast<double>(t) / 1000 + 1e-6;
    std::string csv;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) FUZZ_CHECK(rows[i].first > rows[i - 1].first);
        FUZZ_CHECK(streamed[i].first == rows[i].first);
        const FloorPose& p = rows[i].second;
        FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.cap));
        FUZZ_CHECK(std::hypot(p.x, p.y) <= reach * (1 + 1e-9));
        const double cap = p.CapDegrees();
        FUZZ_CHECK(cap > -180 && cap <= 180);
        AppendFloorCsvRow(csv, rows[i].first, p);
    }
    FUZZ_CHECK(csv.find("-0.0,") == std::string::npos && csv.find("-0.0\n") == std::string::npos);
    const FloorPose last = path.Last();
    FUZZ_CHECK(std::abs(last.x - followed.Last().x) <= 1e-6 * (1 + reach));
    return 0;
}
