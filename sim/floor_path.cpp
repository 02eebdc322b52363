/*
 * Turns motor events into the robot's course over the floor, and that course into poses, points,
 * rows and text. FloorPath holds a list of stretches, each with its start time, start pose and
 * wheel speeds; a pose within one comes from Advance applied to its start. Add needs events in
 * time order and opens a stretch only when a motor's state changes. Rows for a sink wait until
 * their time is over, since several events may share it. The robot's build is read leniently from
 * settings, strictly from an option.
 */
#include "sim/floor_path.h"

#include "sim/sim_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace zunavrex {

namespace {

constexpr double kPi = std::numbers::pi;

// Turn rates below this (rad/s) are driving straight: the arc's formula would divide by it.
constexpr double kStraight = 1e-12;

// A number as the texts show it: the shortest form ("150", "62.5"), whatever the locale.
std::string Shortest(double value) {
    // The shortest form of a double takes at most 24 characters, so the buffer holds any value.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// A number to `decimals` places (0 or 1), never "-0".
std::string Fixed(double value, int decimals) {
    const double scale = decimals == 0 ? 1 : 10;
    // Rounded here, halves away from zero, before to_chars sees the value: 62.25 to one place
    // becomes 623 / 10 and shows as 62.3.
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0) rounded = 0; // -0 reads as 0
    char text[40];
    const auto end =
        std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

// The cap rounded as shown, within ]-180, 180] once rounded (-180.0 shows as 180.0).
double ShownCap(double degrees, int decimals) {
    const double scale = decimals == 0 ? 1 : 10;
    // Rounding can reach the excluded bound: -179.96 to one place becomes -180.0, which the next
    // step turns into 180.0.
    double rounded = std::round(degrees * scale) / scale;
    if (rounded <= -180) rounded += 360;
    return rounded;
}

// A motor mounted the other way round (`forward` false) flips the sign. States other than Plus and
// Minus leave the wheel at zero.
double WheelSpeed(const RobotGeometry& robot, DcState state, bool forward) {
    double sign = 0;
    if (state == DcState::Plus) sign = 1;
    if (state == DcState::Minus) sign = -1;
    return sign * (forward ? 1 : -1) * robot.wheelSpeed;
}

std::optional<bool> Flag(const std::string& text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

} // namespace

std::optional<double> RobotLength(std::string_view text) {
    // Digits, at most one point between digits: no sign, blanks, exponent or "inf".
    if (text.empty() || text.size() > 12) return std::nullopt;
    // A point as first or last character is refused, so ".5" and "5." are no lengths.
    bool point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.') {
            if (point || i == 0 || i + 1 == text.size()) return std::nullopt;
            point = true;
        } else if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < kRobotMinLength || value > kRobotMaxLength) return std::nullopt;
    return value;
}

// Each key is read on its own, so one bad value does not spoil the others. An unknown wheel name
// leaves leftIsDc1 alone, and a flag that cannot be read counts as forward.
RobotGeometry RobotFromSettings(
    const std::function<std::optional<std::string>(const char* key)>& value) {
    RobotGeometry robot;
    if (const auto s = value(kRobotSpeedSetting))
        robot.wheelSpeed = RobotLength(*s).value_or(robot.wheelSpeed);
    if (const auto s = value(kRobotTrackSetting))
        robot.track = RobotLength(*s).value_or(robot.track);
    if (const auto s = value(kRobotLeftSetting)) {
        if (*s == "DC1") robot.leftIsDc1 = true;
        if (*s == "DC2") robot.leftIsDc1 = false;
    }
    if (const auto s = value(kRobotDc1Setting)) robot.dc1Forward = Flag(*s).value_or(true);
    if (const auto s = value(kRobotDc2Setting)) robot.dc2Forward = Flag(*s).value_or(true);
    return robot;
}

// Works on its own copy of `robot`, so the caller's build stays as it was when a later pair is
// bad. A key given twice takes the last value.
std::optional<RobotGeometry> ParseRobotOption(std::string_view text, RobotGeometry robot,
                                              std::string& error) {
    std::size_t start = 0;
    // With `<=`, an empty text or a trailing comma still yields one empty pair, which ends as an
    // unknown key instead of being passed over.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view pair = text.substr(start, comma - start);
        start = comma + 1;
        const std::size_t equals = pair.find('=');
        const std::string key(pair.substr(0, equals));
        // Without "=", the whole pair is the key and the value is empty; a known key then fails as
        // a bad value.
        const std::string value(equals == pair.npos ? std::string_view() : pair.substr(equals + 1));
        bool good = equals != pair.npos;
        if (key == "vitesse" || key == "ecartement") {
            const std::optional<double> length = RobotLength(value);
            good = good && length;
            if (good) (key == "vitesse" ? robot.wheelSpeed : robot.track) = *length;
        } else if (key == "gauche") {
            good = good && (value == "DC1" || value == "DC2");
            if (good) robot.leftIsDc1 = value == "DC1";
        } else if (key == "dc1" || key == "dc2") {
            good = good && (value == "normal" || value == "inverse");
            if (good) (key == "dc1" ? robot.dc1Forward : robot.dc2Forward) = value == "normal";
        } else {
            error = sim_texts::UnknownRobotSetting(key);
            return std::nullopt;
        }
        if (!good) {
            error = sim_texts::BadRobotValue(key, value);
            return std::nullopt;
        }
    }
    return robot;
}

std::string RobotWords(const RobotGeometry& robot) {
    return sim_texts::RobotWords(Shortest(robot.wheelSpeed), Shortest(robot.track),
                                 robot.leftIsDc1 ? "DC1" : "DC2", robot.dc1Forward,
                                 robot.dc2Forward);
}

// fmod keeps the sign and leaves less than a full turn either way, so a single correction is
// enough: 270 becomes -90, and -180 becomes 180.
double FloorPose::CapDegrees() const {
    double degrees = std::fmod(cap * 180 / kPi, 360);
    if (degrees <= -180) degrees += 360;
    if (degrees > 180) degrees -= 360;
    return degrees;
}

WheelSpeeds WheelsFor(const RobotGeometry& robot, DcState dc1, DcState dc2) {
    const double one = WheelSpeed(robot, dc1, robot.dc1Forward);
    const double two = WheelSpeed(robot, dc2, robot.dc2Forward);
    return robot.leftIsDc1 ? WheelSpeeds{one, two} : WheelSpeeds{two, one};
}

// With wheels at 60 and 180 mm/s and a track of 120 mm, v = 120, w = 1 rad/s and r = 120 mm; after
// pi / 2 seconds from the origin the robot stands at x = 120, y = 120, turned 90 degrees left.
// Opposite speeds give v = 0 and r = 0, so only the cap changes.
FloorPose Advance(const FloorPose& start, WheelSpeeds wheels, double track, double seconds) {
    const double v = (wheels.left + wheels.right) / 2;
    const double w = (wheels.right - wheels.left) / track;
    FloorPose p = start;
    if (std::abs(w) < kStraight) {
        p.x += v * seconds * std::cos(start.cap);
        p.y += v * seconds * std::sin(start.cap);
        return p;
    }
    // A circle of radius v / w about the centre to the robot's left (right when w < 0).
    const double r = v / w;
    p.cap = start.cap + w * seconds;
    p.x += r * (std::sin(p.cap) - std::sin(start.cap));
    p.y -= r * (std::cos(p.cap) - std::cos(start.cap));
    return p;
}

// One stretch with motors off at time 0 is there from the start, so front() and back() have an
// element before any event comes.
FloorPath::FloorPath(const RobotGeometry& robot, bool keepSegments)
    : robot_(robot), keep_(keepSegments) {
    segments_.push_back({});
}

// A time earlier than the last one is raised to it, so time never runs back. FinishTime has to run
// before endMs_ moves on, because it reports the row of the time being left.
void FloorPath::Add(const SimEvent& e) {
    if (ended_) return;
    const std::int64_t t = std::max(e.timeMs, endMs_);
    if (t > endMs_) FinishTime();
    endMs_ = t;
    FloorSegment& last = segments_.back();
    if (e.dc1 != last.dc1 || e.dc2 != last.dc2) {
        if (last.startMs == t && segments_.size() > 1) {
            // Another change at the same time: the stretch that lasted no time is replaced,
            // or gone when the motors are back as they were before it.
            const FloorSegment& before = segments_[segments_.size() - 2];
            // For example, DC1 goes on at 500 ms and off again at 500 ms: the stretch opened at
            // 500 is dropped and the one before it simply goes on.
            if (before.dc1 == e.dc1 && before.dc2 == e.dc2) {
                segments_.pop_back();
            } else {
                last.dc1 = e.dc1;
                last.dc2 = e.dc2;
                last.wheels = WheelsFor(robot_, e.dc1, e.dc2);
            }
        } else if (last.startMs == t) {
            last.dc1 = e.dc1;
            last.dc2 = e.dc2;
            last.wheels = WheelsFor(robot_, e.dc1, e.dc2);
        } else {
            FloorSegment next;
            next.startMs = t;
            // The new start is worked out from `last` before the push_back, which may move the
            // segments and leave that reference dangling.
            next.start = Advance(last.start, last.wheels, robot_.track,
                                 static_cast<double>(t - last.startMs) / 1000);
            next.dc1 = e.dc1;
            next.dc2 = e.dc2;
            next.wheels = WheelsFor(robot_, e.dc1, e.dc2);
            segments_.push_back(next);
            // Followed as it goes: the stretch before is kept to tell a change undone.
            if (!keep_ && segments_.size() > 2) segments_.erase(segments_.begin());
        }
    }
    // Last, so that the motor states carried by the stop event are already taken in.
    if (e.kind == SimEventKind::Stop) End(t);
}

// The first call reports the row of time 0. After that a row goes out only if a stretch starts
// exactly at endMs_, so events that change no motor give none; reported_ keeps a time from going
// out twice.
void FloorPath::FinishTime() {
    if (!rowSink_) return;
    if (reported_ < 0) {
        reported_ = 0;
        rowSink_(0, FloorPose{});
    }
    const FloorSegment& last = segments_.back();
    if (last.startMs == endMs_ && endMs_ > reported_) {
        reported_ = endMs_;
        rowSink_(endMs_, last.start);
    }
}

// The time before the end is settled first, then the end itself. With the last change at 1000 ms
// and an end at 1500 ms the sink gets both rows; with a change at the very end, FinishTime has
// already reported it and no second row follows.
void FloorPath::End(std::int64_t timeMs) {
    if (ended_) return;
    if (timeMs > endMs_) FinishTime();
    endMs_ = std::max(endMs_, timeMs);
    FinishTime();
    ended_ = true;
    if (rowSink_ && endMs_ > reported_) {
        reported_ = endMs_;
        rowSink_(endMs_, Last());
    }
}

FloorPose FloorPath::At(double timeMs) const {
    timeMs = std::max(timeMs, 0.0);
    if (ended_) timeMs = std::min(timeMs, static_cast<double>(endMs_));
    // The last stretch that starts at or before the time.
    auto it = std::upper_bound(
        segments_.begin(), segments_.end(), timeMs,
        [](double t, const FloorSegment& s) { return t < static_cast<double>(s.startMs); });
    // With keepSegments off the time may lie before the earliest stretch kept; the answer is then
    // that stretch's start pose, as the seconds are held at zero.
    const FloorSegment& s = it == segments_.begin() ? segments_.front() : *(it - 1);
    const double seconds = std::max(0.0, timeMs - static_cast<double>(s.startMs)) / 1000;
    return Advance(s.start, s.wheels, robot_.track, seconds);
}

FloorPose FloorPath::Last() const {
    const FloorSegment& s = segments_.back();
    return Advance(s.start, s.wheels, robot_.track,
                   static_cast<double>(endMs_ - s.startMs) / 1000);
}

std::vector<std::pair<std::int64_t, FloorPose>> FloorPath::Rows() const {
    std::vector<std::pair<std::int64_t, FloorPose>> rows;
    rows.reserve(segments_.size() + 1);
    if (segments_.front().startMs != 0) rows.emplace_back(0, FloorPose{});
    for (const FloorSegment& s : segments_)
        rows.emplace_back(s.startMs, s.start);
    // A stretch that starts right at the end already gave this row.
    if (rows.back().first != endMs_) rows.emplace_back(endMs_, Last());
    return rows;
}

std::vector<FloorPath::Point> FloorPath::Polyline(std::size_t from, std::size_t to,
                                                  double lastEndMs, double stepMm) const {
    std::vector<Point> points;
    to = std::min(to, segments_.size());
    if (from >= to) return points;
    points.push_back({segments_[from].start.x, segments_[from].start.y});
    for (std::size_t i = from; i < to; ++i) {
        const FloorSegment& s = segments_[i];
        // `lastEndMs` applies to the path's own last stretch only; when `to` stops earlier, each
        // stretch still runs to the start of the next.
        const double end = i + 1 < segments_.size() ? static_cast<double>(segments_[i + 1].startMs)
                           : lastEndMs >= 0        ? lastEndMs
                                                   : static_cast<double>(endMs_);
        const double seconds = std::max(0.0, end - static_cast<double>(s.startMs)) / 1000;
        const double v = std::abs(s.wheels.left + s.wheels.right) / 2;
        if (v == 0 || seconds == 0) continue; // turns on the spot and stops draw nothing
        const double w = std::abs(s.wheels.right - s.wheels.left) / robot_.track;
        // An arc at 100 mm/s and 1 rad/s for one second needs 50 chords for a step of 2 mm and 12
        // for 5 degrees, so it gets 50. The upper limit bounds the points of a very long arc.
        int pieces = 1;
        // A straight stretch is one piece; an arc has chords of at most `stepMm` and 5 degrees.
        if (w >= kStraight)
            pieces = static_cast<int>(std::clamp(
                std::ceil(std::max(v * seconds / stepMm, w * seconds / (kPi / 36))), 1.0,
                100000.0));
        // Each point is computed from the stretch's start, not from the point before, so errors do
        // not add up along the arc.
        for (int k = 1; k <= pieces; ++k) {
            const FloorPose p = Advance(s.start, s.wheels, robot_.track, seconds * k / pieces);
            points.push_back({p.x, p.y});
        }
    }
    return points;
}

FloorPath BuildFloorPath(const std::vector<SimEvent>& events, const RobotGeometry& robot) {
    FloorPath path(robot);
    for (const SimEvent& e : events)
        path.Add(e);
    return path;
}

std::string FinalPositionLine(const FloorPose& pose) {
    return sim_texts::FinalPosition(Fixed(pose.x, 0), Fixed(pose.y, 0),
                                    Fixed(ShownCap(pose.CapDegrees(), 0), 0));
}

// Coordinates too small to show lose their sign: x = -0.04 is written as 0.0.
void AppendFloorCsvRow(std::string& csv, std::int64_t timeMs, const FloorPose& pose) {
    csv += std::to_string(timeMs);
    csv += ',';
    csv += Fixed(pose.x, 1);
    csv += ',';
    csv += Fixed(pose.y, 1);
    csv += ',';
    csv += Fixed(ShownCap(pose.CapDegrees(), 1), 1);
    csv += '\n';
}

std::string FloorCsv(const FloorPath& path) {
    std::string csv(kFloorCsvHeader);
    for (const auto& [time, pose] : path.Rows())
        AppendFloorCsvRow(csv, time, pose);
    return csv;
}

} // namespace zunavrex
