// The robot's path on the floor: the closed form against small steps, hand cases, the rows.

#include "sim/floor_path.h"
#include "sim_fixture.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <map>

namespace zunavrex {
namespace {

// Checks the path of a two-wheeled robot computed from a timeline of motor states. Most tests
// build events with At, feed them to BuildFloorPath and compare the resulting poses with a second
// source: the numerical Integrate, values worked out by hand, or the expected text. Distances are
// in mm, event times in ms, speeds in mm/s and caps in radians, except where CapDegrees converts
// them. The robot starts at the origin facing along x, and a positive cap is a turn to the left.
// The last tests cover how a robot's geometry is read from an option string and from stored
// settings.
constexpr double kPi = std::numbers::pi;

// The motor states hold from time t until the next event, so a timeline needs a closing event to
// give its last states a duration.
SimEvent At(std::int64_t t, DcState dc1, DcState dc2, SimEventKind kind = SimEventKind::Instruction) {
    SimEvent e;
    e.timeMs = t;
    e.dc1 = dc1;
    e.dc2 = dc2;
    e.kind = kind;
    return e;
}

// The robot driven by small steps of the differential drive's equations, from the motors'
// states and the settings read here on their own.
FloorPose Integrate(const std::vector<SimEvent>& events, const RobotGeometry& r, double endMs) {
    // Off and Freewheel both give speed 0, so a freewheeling wheel stops at once. A motor mounted
    // the other way round only flips the sign.
    const auto wheel = [&r](DcState s, bool forward) {
        const double sign = s == DcState::Plus ? 1 : s == DcState::Minus ? -1 : 0;
        return forward ? sign * r.wheelSpeed : -sign * r.wheelSpeed;
    };
    double x = 0, y = 0, th = 0;
    constexpr double dt = 0.05; // ms
    std::size_t next = 0;
    DcState dc1 = DcState::Off, dc2 = DcState::Off;
    // The margin of 1e-9 keeps rounding in the summed t from adding a last step of almost no
    // length.
    for (double t = 0; t < endMs - 1e-9; t += dt) {
        // A loop and not a single test, since several events may share one time: the last of them
        // decides the states for the step.
        while (next < events.size() && static_cast<double>(events[next].timeMs) <= t + 1e-9) {
            dc1 = events[next].dc1;
            dc2 = events[next].dc2;
            ++next;
        }
        const double a = wheel(dc1, r.dc1Forward), b = wheel(dc2, r.dc2Forward);
        const double left = r.leftIsDc1 ? a : b, right = r.leftIsDc1 ? b : a;
        // The robot moves at the mean of the wheel speeds and turns at their difference over the
        // track. With left 0, right 94.25 mm/s and a track of 120 mm, w is 0.785 rad/s, a quarter
        // turn in 2 s.
        const double v = (left + right) / 2, w = (right - left) / r.track;
        // The last step is cut so that the sum ends exactly at endMs, and the division turns ms
        // into the seconds that the speeds use.
        const double h = std::min(dt, endMs - t) / 1000;
        const double mid = th + w * h / 2; // midpoint rule
        x += v * std::cos(mid) * h;
        y += v * std::sin(mid) * h;
        th += w * h;
    }
    return {x, y, th};
}

TEST(FloorPath, ClosedFormMatchesSmallStepsOverRandomTimelines) {
    // The fixed seed gives the same numbers on every run, so a failing round can be repeated.
    std::mt19937 random(35);
    const DcState states[] = {DcState::Off, DcState::Plus, DcState::Minus, DcState::Freewheel};
    for (int round = 0; round < 40; ++round) {
        RobotGeometry robot;
        // Speeds run from 20 to 319 and tracks from 40 to 239, so the track, which is a divisor,
        // is never zero.
        robot.wheelSpeed = 20 + static_cast<double>(random() % 300);
        robot.track = 40 + static_cast<double>(random() % 200);
        robot.leftIsDc1 = random() % 2;
        robot.dc1Forward = random() % 2;
        robot.dc2Forward = random() % 2;
        std::vector<SimEvent> events;
        std::int64_t t = 0;
        for (int i = 0; i < 12; ++i) {
            // Several events at one time, as instructions that take none.
            if (random() % 3 != 0) t += random() % 700;
            events.push_back(At(t, states[random() % 4], states[random() % 4]));
        }
        const std::int64_t end = t + static_cast<std::int64_t>(random() % 500);
        // The stop repeats the last motor states, and may fall at the same time as the event
        // before it, which leaves that event no duration.
        events.push_back(At(end, events.back().dc1, events.back().dc2, SimEventKind::Stop));
        const FloorPath path = BuildFloorPath(events, robot);
        const FloorPose exact = path.Last();
        const FloorPose steps = Integrate(events, robot, static_cast<double>(end));
        EXPECT_NEAR(exact.x, steps.x, 0.1) << "round " << round;
        EXPECT_NEAR(exact.y, steps.y, 0.1) << "round " << round;
        // The caps are compared without reducing them to one turn: Integrate keeps adding up its
        // angle, so the path's cap must be the total turned as well. The tolerance is 0.1 degree
        // in radians.
        EXPECT_NEAR(exact.cap, steps.cap, 0.1 * kPi / 180) << "round " << round;
        // Any moment within the run too.
        const double mid = static_cast<double>(random() % static_cast<unsigned>(end + 1));
        const FloorPose there = path.At(mid);
        const FloorPose stepped = Integrate(events, robot, mid);
        EXPECT_NEAR(there.x, stepped.x, 0.1) << "round " << round << " at " << mid;
        EXPECT_NEAR(there.y, stepped.y, 0.1) << "round " << round << " at " << mid;
    }
}

TEST(FloorPath, HandCases) {
    using S = DcState;
    // The expected values below rest on the default geometry: 200 mm in 2 s means 100 mm/s, and
    // the track is 120 mm. Changing a default changes these cases.
    const RobotGeometry base;
    RobotGeometry swapped = base;
    swapped.leftIsDc1 = false;
    RobotGeometry dc1Reversed = base;
    dc1Reversed.dc1Forward = false;
    RobotGeometry bothReversed = dc1Reversed;
    bothReversed.dc2Forward = false;
    // A half turn on the spot takes pi * track / 2 of travel for each wheel.
    RobotGeometry halfTurn = base;
    halfTurn.wheelSpeed = kPi * 120 / 2 / 2; // mm/s, so that it takes 2 s
    // One wheel alone for a quarter turn: it travels pi/2 * track.
    RobotGeometry halfTurnDc1Reversed = halfTurn;
    halfTurnDc1Reversed.dc1Forward = false;
    RobotGeometry quarter = base;
    // The same 94.25 mm/s as halfTurn. With one wheel standing still the difference of the speeds
    // is halved, so the same 2 s give 90 degrees instead of 180.
    quarter.wheelSpeed = kPi / 2 * 120 / 2; // 2 s
    struct Case {
        const char* name;
        RobotGeometry robot;
        S dc1, dc2;
        double x, y, capDegrees;
    };
    // A positive y lies to the robot's left. With DC1 and DC2 swapped, DC2 is the left wheel, so
    // running it alone ends at y = -60, where the unswapped robot ends at +60.
    const Case cases[] = {
        {"straight ahead 2 s", base, S::Plus, S::Plus, 200, 0, 0},
        {"backwards 2 s", base, S::Minus, S::Minus, -200, 0, 0},
        {"freewheeling does not coast", base, S::Freewheel, S::Freewheel, 0, 0, 0},
        {"half turn on the spot, left", halfTurn, S::Minus, S::Plus, 0, 0, 180},
        {"half turn on the spot, right", halfTurn, S::Plus, S::Minus, 0, 0, 180},
        // Right wheel alone: a quarter circle to the left about the left wheel, radius 60.
        {"right wheel alone", quarter, S::Off, S::Plus, 60, 60, 90},
        {"left wheel alone", quarter, S::Plus, S::Off, 60, -60, -90},
        {"DC1 and DC2 swapped", [&] { auto r = quarter; r.leftIsDc1 = false; return r; }(),
         S::Off, S::Plus, 60, -60, -90},
        {"DC1 and DC2 swapped, straight", swapped, S::Plus, S::Plus, 200, 0, 0},
        {"DC1 reversed: a turn", halfTurnDc1Reversed, S::Plus, S::Plus, 0, 0, 180},
        {"DC1 reversed, DC1 - drives forward", dc1Reversed, S::Minus, S::Plus, 200, 0, 0},
        {"both reversed", bothReversed, S::Plus, S::Plus, -200, 0, 0},
    };
    for (const Case& c : cases) {
        const RobotGeometry& robot = c.robot;
        const FloorPath path =
            BuildFloorPath({At(0, c.dc1, c.dc2), At(2000, S::Off, S::Off, SimEventKind::Stop)},
                           robot);
        const FloorPose p = path.Last();
        EXPECT_NEAR(p.x, c.x, 1e-6) << c.name;
        EXPECT_NEAR(p.y, c.y, 1e-6) << c.name;
        // 180 and -180 are one cap (shown as 180).
        EXPECT_NEAR(std::remainder(p.CapDegrees() - c.capDegrees, 360), 0, 1e-6) << c.name;
        // The shown cap lies in the range above -180 up to and including 180, so a half turn to
        // the right must read 180 too.
        EXPECT_GT(p.CapDegrees(), -180) << c.name;
        EXPECT_LE(p.CapDegrees(), 180) << c.name;
    }
}

TEST(FloorPath, ArcKeepsItsRadiusOfHalfTheTrack) {
    RobotGeometry robot;
    const FloorPath path = BuildFloorPath(
        {At(0, DcState::Off, DcState::Plus), At(3000, DcState::Off, DcState::Off, SimEventKind::Stop)},
        robot);
    // The centre is the left wheel, at (0, 60).
    for (double t = 0; t <= 3000; t += 250) {
        // Poses between two events must lie on the arc. A straight line drawn from the start pose
        // to the end pose would pass inside the circle and fail here.
        const FloorPose p = path.At(t);
        EXPECT_NEAR(std::hypot(p.x, p.y - 60), 60, 1e-9) << t;
    }
}

TEST(FloorPath, RowsAtZeroAtEachChangeAndAtTheStop) {
    using S = DcState;
    std::vector<std::pair<std::int64_t, FloorPose>> streamed;
    FloorPath followed(RobotGeometry{}, false);
    // The sink is set before the first Add, so that it can receive the row at time 0.
    followed.SetRowSink([&](std::int64_t t, const FloorPose& p) { streamed.emplace_back(t, p); });
    // A row depends on the states left after the last event of its time. At 1500 the motors go off
    // and on again, so the row cannot be handed out at the first of the two events; it has to wait
    // until the time moves on.
    const std::vector<SimEvent> events = {
        At(0, S::Off, S::Off),     At(500, S::Plus, S::Plus), At(500, S::Plus, S::Plus),
        At(1500, S::Off, S::Off),  At(1500, S::Plus, S::Plus), // changed and back: no row
        At(2000, S::Plus, S::Minus), At(2000, S::Minus, S::Plus), // two changes: one row
        At(2500, S::Freewheel, S::Off), At(3000, S::Off, S::Off, SimEventKind::Stop),
    };
    for (const SimEvent& e : events)
        followed.Add(e);
    const FloorPath path = BuildFloorPath(events, RobotGeometry{});
    std::vector<std::int64_t> times;
    for (const auto& [t, p] : path.Rows())
        times.push_back(t);
    EXPECT_EQ(times, (std::vector<std::int64_t>{0, 500, 2000, 2500, 3000}));
    // The loop below indexes both lists, so unequal sizes must end the test here.
    ASSERT_EQ(streamed.size(), path.Rows().size());
    for (std::size_t i = 0; i < streamed.size(); ++i) {
        EXPECT_EQ(streamed[i].first, path.Rows()[i].first);
        EXPECT_DOUBLE_EQ(streamed[i].second.x, path.Rows()[i].second.x);
    }
    // From 500 to 2000 both wheels drive at 100 mm/s, which gives 150 mm. From 2000 to 2500 they
    // oppose each other: 200 / 120 rad/s for 0.5 s is 0.833 rad, or 47.7 degrees. Freewheeling
    // then adds nothing.
    EXPECT_EQ(FloorCsv(path), "temps_ms,x_mm,y_mm,cap_deg\n"
                              "0,0.0,0.0,0.0\n"
                              "500,0.0,0.0,0.0\n"
                              "2000,150.0,0.0,0.0\n"
                              "2500,150.0,0.0,47.7\n"
                              "3000,150.0,0.0,47.7\n");
    EXPECT_DOUBLE_EQ(followed.Last().x, path.Last().x);
}

// Joins the compiler, the simulator and the path: 5000 ms at the default 100 mm/s must give 500
// mm.
TEST(FloorPath, TheSimulatorsRunDrivesTheRobot) {
    ProgramSet set;
    set.Append(0, test::DcStart(1, 1, 1, 1)); // DC1 + DC2 +
    set.Append(0, test::Wait(5000));
    set.Append(0, test::Stop(1, 1, 0));
    const auto compiled = test::CompileSet(set);
    ASSERT_TRUE(compiled->ok);
    Simulator sim = compiled->Simulate(0);
    sim.Run();
    const FloorPath path = BuildFloorPath(sim.Events(), RobotGeometry{});
    EXPECT_EQ(FinalPositionLine(path.Last()), "Position finale : x = 500 mm, y = 0 mm, cap = 0\xB0");
}

// The sign and the range of the cap are settled on the rounded value: -0.04 becomes 0.0 and not
// -0.0, and -179.99 degrees rounds to -180.0, which is shown as 180.0.
TEST(FloorPath, ShownValuesAreRoundedWithoutMinusZero) {
    EXPECT_EQ(FinalPositionLine({-0.3, 0.4, -kPi}), "Position finale : x = 0 mm, y = 0 mm, cap = 180\xB0");
    std::string row;
    AppendFloorCsvRow(row, 7, {-0.04, 12.35, -179.99 * kPi / 180});
    EXPECT_EQ(row, "7,0.0,12.4,180.0\n");
}

TEST(FloorPath, RobotOption) {
    std::string error;
    // Keys left out keep the value of the geometry passed in, here the defaults, so the track
    // stays 120 and DC2 stays forward.
    const auto robot = ParseRobotOption("vitesse=150,gauche=DC2,dc1=inverse", {}, error);
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->wheelSpeed, 150);
    EXPECT_EQ(robot->track, 120);
    EXPECT_FALSE(robot->leftIsDc1);
    EXPECT_FALSE(robot->dc1Forward);
    EXPECT_TRUE(robot->dc2Forward);
    EXPECT_EQ(ParseRobotOption("ecartement=62.5", {}, error)->track, 62.5);
    // The second field is a piece of text that the error must contain, so that the message points
    // at the faulty key or value.
    struct Bad {
        const char* text;
        const char* named;
    };
    // Besides unknown keys and values, this refuses a speed of zero or below, the exponent form
    // 1e3, a key without a value, and the empty entry after a trailing comma, which the message
    // quotes as nothing between its marks.
    for (const Bad& b : {Bad{"vitesse=0", "vitesse"}, Bad{"vitesse=-5", "-5"},
                         Bad{"ecartement=1e3", "1e3"}, Bad{"gauche=DC3", "DC3"},
                         Bad{"dc2=arriere", "arriere"}, Bad{"roue=DC1", "roue"},
                         Bad{"vitesse", "vitesse"}, Bad{"vitesse=150,", "\xAB  \xBB"},
                         Bad{"ecartement=10001", "10001"}}) {
        // Cleared so that the message of an earlier case cannot satisfy the search below.
        error.clear();
        EXPECT_FALSE(ParseRobotOption(b.text, {}, error)) << b.text;
        EXPECT_NE(error.find(b.named), std::string::npos) << b.text << ": " << error;
    }
}

// Reading never fails as a whole: a missing key and an unreadable number such as "abc" each leave
// their own default, while the other settings still apply.
TEST(FloorPath, RobotFromSettingsKeepsDefaultsForWhatItCannotRead) {
    const std::map<std::string, std::string> settings = {
        {kRobotSpeedSetting, "80"}, {kRobotTrackSetting, "abc"}, {kRobotLeftSetting, "DC2"},
        {kRobotDc2Setting, "false"}};
    const RobotGeometry robot = RobotFromSettings([&](const char* key) -> std::optional<std::string> {
        const auto it = settings.find(key);
        // An empty optional means the key is not stored, which is the case for DC1 here.
        if (it == settings.end()) return std::nullopt;
        return it->second;
    });
    EXPECT_EQ(robot.wheelSpeed, 80);
    EXPECT_EQ(robot.track, 120);
    EXPECT_FALSE(robot.leftIsDc1);
    EXPECT_TRUE(robot.dc1Forward);
    EXPECT_FALSE(robot.dc2Forward);
}

} // namespace
} // namespace zunavrex
