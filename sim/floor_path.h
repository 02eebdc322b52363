#pragma once
// Where the robot goes on the floor: its two DC motors drive two wheels (a differential drive),
// each at +speed, -speed or not at all (stopped and freewheeling alike: the robot does not
// coast). The pose starts at x = 0, y = 0, cap = 0 (x ahead of the robot at the start, y to its
// left, the cap counter-clockwise); between two changes of the motors the path is exact, a
// straight segment, a turn on the spot or an arc of a circle.

#include "sim/robot_state.h"
#include "sim/sim_event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zunavrex {

// The robot's build, as the preferences and `--robot` give it.
struct RobotGeometry {
    double wheelSpeed = 100; // mm/s of a wheel whose motor runs
    double track = 120;      // mm between the wheels
    bool leftIsDc1 = true;   // DC1 drives the left wheel (else DC2 does)
    bool dc1Forward = true;  // DC1 at "+" drives its wheel forward
    bool dc2Forward = true;

    bool operator==(const RobotGeometry& other) const = default;
};

// The settings' keys, in the editor's settings file.
inline constexpr const char* kRobotSpeedSetting = "robot/wheelSpeed";
inline constexpr const char* kRobotTrackSetting = "robot/track";
inline constexpr const char* kRobotLeftSetting = "robot/leftWheel"; // "DC1" or "DC2"
inline constexpr const char* kRobotDc1Setting = "robot/dc1Forward"; // "true" or "false"
inline constexpr const char* kRobotDc2Setting = "robot/dc2Forward";

// The speed and the track the settings and `--robot` take, in mm/s and mm.
inline constexpr double kRobotMinLength = 1;
inline constexpr double kRobotMaxLength = 10000;

// The robot read from its settings: `value` gives a key's text, nothing when it is not set.
// A value that cannot be read leaves the default.
RobotGeometry RobotFromSettings(
    const std::function<std::optional<std::string>(const char* key)>& value);

// A length from a setting or `--robot`: a decimal number ("150", "62.5") within
// [kRobotMinLength, kRobotMaxLength].
std::optional<double> RobotLength(std::string_view text);

// `--robot vitesse=150,ecartement=120,gauche=DC2,dc1=inverse`: any of these keys over
// `robot`; dc1 and dc2 take "normal" or "inverse". On a bad key or value, `error` names it
// (Windows-1252) and nothing is returned.
std::optional<RobotGeometry> ParseRobotOption(std::string_view text, RobotGeometry robot,
                                              std::string& error);

// The settings as a title shows them: "vitesse 100 mm/s, écartement 120 mm, roue gauche DC1,
// DC1 + avant, DC2 + avant" (Windows-1252).
std::string RobotWords(const RobotGeometry& robot);

struct FloorPose {
    double x = 0;   // mm
    double y = 0;   // mm
    double cap = 0; // radians, counter-clockwise, not kept within a turn

    // The cap in degrees within ]-180, 180].
    double CapDegrees() const;
};

// The wheels' speeds in mm/s for the motors' states.
struct WheelSpeeds {
    double left = 0;
    double right = 0;
};
WheelSpeeds WheelsFor(const RobotGeometry& robot, DcState dc1, DcState dc2);

// The pose after `seconds` at constant wheel speeds from `start`: closed form.
FloorPose Advance(const FloorPose& start, WheelSpeeds wheels, double track, double seconds);

// One stretch at constant motor states, from `startMs` to the next one's start.
struct FloorSegment {
    std::int64_t startMs = 0;
    FloorPose start;
    DcState dc1 = DcState::Off;
    DcState dc2 = DcState::Off;
    WheelSpeeds wheels;
};

// The path of a run, built event by event as they come. A run of any length can be followed
// with `keepSegments` off, which keeps the current stretch only (and the one before): then only
// Last(), EndMs() and the row sink tell where it goes.
class FloorPath {
  public:
    explicit FloorPath(const RobotGeometry& robot = {}, bool keepSegments = true);

    // An event of the run, in time order. Its motors' states hold from its time on.
    void Add(const SimEvent& event);
    // The run ended at `timeMs` (the stop event's time does it too).
    void End(std::int64_t timeMs);

    // Called with the rows of Rows() as they become known: a time's row once a later time
    // comes (the motors may change back within the same time), the last one at End.
    using RowSink = std::function<void(std::int64_t timeMs, const FloorPose& pose)>;
    void SetRowSink(RowSink sink) { rowSink_ = std::move(sink); }

    // The pose at `timeMs`, exact at any time: from 0 on, up to the end once the run ended; a
    // run that goes on is taken to go on as its motors now are.
    FloorPose At(double timeMs) const;
    // The pose where the run ended, or where it stands now.
    FloorPose Last() const;
    std::int64_t EndMs() const { return endMs_; }
    bool Ended() const { return ended_; }
    const std::vector<FloorSegment>& Segments() const { return segments_; }
    const RobotGeometry& Robot() const { return robot_; }

    // The times a motor's state changed (with time 0 first and the end last, once each) and
    // the pose then: the rows of the floor's CSV.
    std::vector<std::pair<std::int64_t, FloorPose>> Rows() const;

    // Points along the stretches [from, to) every `stepMm` of travel at most and 5 degrees of
    // turn (and at each stretch's ends), from the start of `from`, for drawing: an arc becomes
    // short chords, a turn on the spot or a stop adds nothing. The last stretch runs to
    // `lastEndMs` (EndMs() when negative).
    struct Point {
        double x, y;
    };
    std::vector<Point> Polyline(std::size_t from = 0, std::size_t to = static_cast<std::size_t>(-1),
                                double lastEndMs = -1, double stepMm = 2) const;

  private:
    RobotGeometry robot_;
    bool keep_;
    std::vector<FloorSegment> segments_; // with keep_ off, the current one only
    std::int64_t endMs_ = 0;
    bool ended_ = false;
    RowSink rowSink_;
    std::int64_t reported_ = -1; // the last row's time given to the sink

    // The rows of the time endMs_ are known: a later one came, or the run ended.
    void FinishTime();
};

// Builds the path of a whole run's events.
FloorPath BuildFloorPath(const std::vector<SimEvent>& events, const RobotGeometry& robot);

// "Position finale : x = 500 mm, y = 0 mm, cap = 0°" (Windows-1252), to the mm and the degree.
std::string FinalPositionLine(const FloorPose& pose);

// The floor's CSV: header "temps_ms,x_mm,y_mm,cap_deg" and LF, then rows "1000,100.0,0.0,0.0".
inline constexpr std::string_view kFloorCsvHeader = "temps_ms,x_mm,y_mm,cap_deg\n";
void AppendFloorCsvRow(std::string& csv, std::int64_t timeMs, const FloorPose& pose);
std::string FloorCsv(const FloorPath& path);

} // namespace zunavrex
