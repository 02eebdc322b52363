// The simulator on small fixtures: each byte code, the stepper beside the program and
// blocking it, calls and returns, the limits, a program running into the next, bytes that are
// no instruction, and a HEX file read back.

#include "compiler/hex_file.h"
#include "compiler/hex_reader.h"
#include "model/cp1252.h"
#include "sim_fixture.h"
#include "test_lines.h"
#include "timeline_text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace zunavrex::test {
namespace {

// Lines go in as written, under the program number in front of them; numbers left out stay empty,
// and a run can fall through such a gap. Labels belong to the whole set: a call in program 0 can
// name one in program 1.
ProgramSet Set(std::initializer_list<std::pair<int, std::vector<item>>> programs) {
    ProgramSet set;
    for (const auto& [p, lines] : programs)
        for (const item& it : lines)
            set.Append(p, it);
    return set;
}

// With this on, the line after a stepper move starts only when the move is done: Stepper(5, 10)
// holds the program until t=50.
SimOptions Blocking() {
    SimOptions o;
    o.blockingStepper = true;
    return o;
}

// The limit counts calls still open: with 3, a label that calls itself gets through three calls
// and the run stops on the fourth.
SimOptions StackOf(int limit) {
    SimOptions o;
    o.stackLimit = limit;
    return o;
}

// The limit also cuts a wait short: with 100, a wait of 40 ms begun at t=80 stops the run at
// t=100, not at 120.
SimOptions Until(std::int64_t ms) {
    SimOptions o;
    o.timeLimitMs = ms;
    return o;
}

// One run and what is expected of it. The timeline is compared whole, so no event may be left out,
// and the stop is its last line.
struct SimCase {
    const char* name;
    ProgramSet set;
    int program;
    SimOptions options;
    StopKind stop;
    std::string reason; // UTF-8
    std::vector<std::string> timeline;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter instead
// of its raw contents.
void PrintTo(const SimCase& c, std::ostream* os) {
    *os << c.name;
}

class SimulatorCases : public testing::TestWithParam<SimCase> {};

TEST_P(SimulatorCases, Timeline) {
    const SimCase& c = GetParam();
    const auto compiled = CompileSet(c.set);
    ASSERT_TRUE(compiled->ok);
    Simulator sim = compiled->Simulate(c.program, c.options);
    sim.Run();
    EXPECT_EQ(static_cast<int>(sim.Stop().kind), static_cast<int>(c.stop));
    // The simulator's texts are in code page 1252 and the expected ones in UTF-8, so accents match
    // only after the conversion.
    EXPECT_EQ(Cp1252ToUtf8(sim.Stop().text), c.reason);
    EXPECT_EQ(Timeline(sim.Events()), c.timeline);
}

// An instruction's event shows the state just after it, and a wait's event carries the time the
// wait begins. In StepperRunsBesideTheProgram, 5 steps 10 ms apart start at t=0; after the 25 ms
// wait the steps at 10 and 20 are done, hence 2/3. The move ends at 50, inside the 100 ms wait
// begun at 25, and the run stops at 125. When the stepper blocks, the waits begin only at 50, so
// the stop comes at 50+25+100=175. Three lines of 3 bytes put End at 0x0009.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, SimulatorCases,
    testing::Values(
        SimCase{
            "WorkedExample",
            WorkedExample(),
            0,
            {},
            StopKind::End,
            "Fin du programme à l'offset 0x0007 (pgm:0 ligne:4)",
            {"0 I 0:1 +- 0/0 0", "0 I 0:2 +- 0/0 0", "1000 I 0:3 00 0/0 0", "1000 X 0:4 00 0/0 0"}},
        SimCase{"DcStartKeepsMotorsWhoseBitIsClear",
                Set({{0,
                      {DcStart(1, 0, 0, 0), DcStart(0, 0, 1, 1), DcStart(0, 1, 0, 0),
                       Freewheel(true, false, false), Stop(false, true, false), End()}}}),
                0,
                {},
                StopKind::End,
                "Fin du programme à l'offset 0x000A (pgm:0 ligne:6)",
                {"0 I 0:1 -0 0/0 0", "0 I 0:2 -+ 0/0 0", "0 I 0:3 -+ 0/0 0", "0 I 0:4 L+ 0/0 0",
                 "0 I 0:5 L0 0/0 0", "0 X 0:6 L0 0/0 0"}},
        SimCase{"DebugOnAndOff",
                Set({{0, {Debug(true), Wait(5), Debug(false), End()}}}),
                0,
                {},
                StopKind::End,
                "Fin du programme à l'offset 0x0007 (pgm:0 ligne:4)",
                {"0 I 0:1 00 0/0 1", "0 I 0:2 00 0/0 1", "5 I 0:3 00 0/0 0", "5 X 0:4 00 0/0 0"}},
        SimCase{"StepperRunsBesideTheProgram",
                Set({{0, {Stepper(5, 10), Wait(25), Wait(100), End()}}}),
                0,
                {},
                StopKind::End,
                "Fin du programme à l'offset 0x0009 (pgm:0 ligne:4)",
                {"0 I 0:1 00 0/5 0", "0 I 0:2 00 0/5 0", "25 I 0:3 00 2/3 0", "50 S 0:1 00 5/0 0",
                 "125 X 0:4 00 5/0 0"}},
        SimCase{"BlockingStepperHoldsTheProgram",
                Set({{0, {Stepper(5, 10), Wait(25), Wait(100), End()}}}),
                0,
                Blocking(),
                StopKind::End,
                "Fin du programme à l'offset 0x0009 (pgm:0 ligne:4)",
                {"0 I 0:1 00 0/5 0", "50 S 0:1 00 5/0 0", "50 I 0:2 00 5/0 0", "75 I 0:3 00 5/0 0",
                 "175 X 0:4 00 5/0 0"}},
        SimCase{"StepperAtSpeedZeroTakesAllStepsAtOnce",
                Set({{0, {Stepper(-7, 0), End()}}}),
                0,
                Blocking(),
                StopKind::End,
                "Fin du programme à l'offset 0x0003 (pgm:0 ligne:2)",
                {"0 I 0:1 00 -7/0 0", "0 X 0:2 00 -7/0 0"}},
        SimCase{"NewStepperLineReplacesTheMoveInProgress",
                Set({{0, {Stepper(10, 10), Wait(30), Stepper(-2, 5), Wait(20), End()}}}),
                0,
                {},
                StopKind::End,
                "Fin du programme à l'offset 0x000C (pgm:0 ligne:5)",
                {"0 I 0:1 00 0/10 0", "0 I 0:2 00 0/10 0", "30 I 0:3 00 3/2 0", "30 I 0:4 00 3/2 0",
                 "40 S 0:3 00 1/0 0", "50 X 0:5 00 1/0 0"}},
        SimCase{"StopAndFreewheelEndTheStepperMove",
                Set({{0,
                      {Stepper(10, 10), Wait(20), Stop(false, false, true), Stepper(3, 1),
                       Freewheel(false, false, true), Wait(5), End()}}}),
                0,
                {},
                StopKind::End,
                "Fin du programme à l'offset 0x0010 (pgm:0 ligne:7)",
                {"0 I 0:1 00 0/10 0", "0 I 0:2 00 0/10 0", "20 I 0:3 00 2/0 0", "20 I 0:4 00 2/3 0",
                 "20 I 0:5 00 2/0F 0", "20 I 0:6 00 2/0F 0", "25 X 0:7 00 2/0F 0"}},
        SimCase{"EndLeavesTheStepperMoveUnfinished",
                Set({{0, {Stepper(10, 100), Wait(250), End()}}}),
                0,
                {},
                StopKind::End,
                "Fin du programme à l'offset 0x0006 (pgm:0 ligne:3) ; déplacement du pas à "
                "pas inachevé (8 pas restants)",
                {"0 I 0:1 00 0/10 0", "0 I 0:2 00 0/10 0", "250 X 0:3 00 2/8 0"}},
        SimCase{"CallNestedCallAndReturn",
                Set({{0, {Call("A"), End()}},
                     {1, {Label("A"), Call("B"), Return(), Label("B"), Debug(true), Return()}}}),
                0,
                {},
                StopKind::End,
                "Fin du programme à l'offset 0x0003 (pgm:0 ligne:2)",
                {"0 I 0:1 00 0/0 0", "0 I 1:2 00 0/0 0", "0 I 1:5 00 0/0 1", "0 I 1:6 00 0/0 1",
                 "0 I 1:3 00 0/0 1", "0 X 0:2 00 0/0 1"}},
        SimCase{"ReturnWithoutCall",
                Set({{0, {DcStart(1, 1, 0, 0), Return()}}}),
                0,
                {},
                StopKind::ReturnWithoutCall,
                "Retour sans appel à l'offset 0x0002 (pgm:0 ligne:2)",
                {"0 I 0:1 +0 0/0 0", "0 X 0:2 +0 0/0 0"}},
        SimCase{"CallsDeeperThanTheStackLimit",
                Set({{0, {Label("R"), Call("R")}}}),
                0,
                StackOf(3),
                StopKind::StackLimit,
                "Pile d'appels dépassée (plus de 3 appels imbriqués) à l'offset 0x0000 "
                "(pgm:0 ligne:2)",
                {"0 I 0:2 00 0/0 0", "0 I 0:2 00 0/0 0", "0 I 0:2 00 0/0 0", "0 X 0:2 00 0/0 0"}},
        SimCase{"LoopWithAWaitStopsAtTheTimeLimit",
                Set({{0, {Label("L"), DcStart(1, 1, 0, 0), Wait(40), Jump("L")}}}),
                0,
                Until(100),
                StopKind::TimeLimit,
                "Limite de temps atteinte (100 ms) à l'offset 0x0002 (pgm:0 ligne:3)",
                {"0 I 0:2 +0 0/0 0", "0 I 0:3 +0 0/0 0", "40 I 0:4 +0 0/0 0", "40 I 0:2 +0 0/0 0",
                 "40 I 0:3 +0 0/0 0", "80 I 0:4 +0 0/0 0", "80 I 0:2 +0 0/0 0", "80 I 0:3 +0 0/0 0",
                 "100 X 0:3 +0 0/0 0"}},
        SimCase{"ProgramWithoutEndRunsIntoTheNext",
                Set({{0, {DcStart(1, 1, 0, 0)}}, {2, {Label("X")}}, {3, {Wait(10), End()}}}),
                0,
                {},
                StopKind::End,
                "Fin du programme à l'offset 0x0005 (pgm:3 ligne:2)",
                {"0 I 0:1 +0 0/0 0", "0 C 3:1 +0 0/0 0", "0 I 3:1 +0 0/0 0", "10 X 3:2 +0 0/0 0"}},
        SimCase{"ReturnAfterALastCallRunsIntoTheNext",
                Set({{0, {DcStart(1, 1, 0, 0), Call("S")}},
                     {1, {Wait(100), End(), Label("S"), Debug(true), Return()}}}),
                0,
                {},
                StopKind::End,
                "Fin du programme à l'offset 0x0008 (pgm:1 ligne:2)",
                {"0 I 0:1 +0 0/0 0", "0 I 0:2 +0 0/0 0", "0 I 1:4 +0 0/0 1", "0 I 1:5 +0 0/0 1",
                 "0 C 1:1 +0 0/0 1", "0 I 1:1 +0 0/0 1", "100 X 1:2 +0 0/0 1"}},
        SimCase{"LastProgramWithoutEndEndsOnTheUnusedBytes",
                Set({{0, {DcStart(0, 0, 1, 0)}}}),
                0,
                {},
                StopKind::End,
                "Fin du programme à l'offset 0x0002 (pgm:0, après la ligne 1)",
                {"0 I 0:1 0- 0/0 0", "0 X 0:0 0- 0/0 0"}},
        SimCase{"ProgramWithNoLines",
                WorkedExample(),
                3,
                {},
                StopKind::NoProgram,
                "Le Programme n°3 n'a rien à exécuter",
                {"0 X 3:0 00 0/0 0"}}),
    [](const testing::TestParamInfo<SimCase>& info) { return std::string(info.param.name); });

TEST(Simulator, LoopWithoutAWaitStopsAtTheInstructionLimit) {
    const auto c = CompileSet(Set({{0, {Label("L"), DcStart(1, 1, 0, 0), Jump("L")}}}));
    Simulator sim = c->Simulate(0);
    sim.Run();
    EXPECT_EQ(sim.Stop().kind, StopKind::InstructionLimit);
    EXPECT_EQ(Cp1252ToUtf8(sim.Stop().text),
              "100000 instructions sans que le temps passe : boucle sans attente à l'offset "
              "0x0000 (pgm:0 ligne:2)");
    EXPECT_EQ(sim.Executed(), 100000);
    // One event for each instruction carried out, plus the stop.
    EXPECT_EQ(sim.Events().size(), 100001u);
}

// From one wait to the next the loop runs the jump, the motor line and the wait, which just fits
// the limit of 3. The run lasts a full second, near 3000 instructions, only because the count
// starts again when time passes; without that it would stop in the second round.
TEST(Simulator, WaitsResetTheInstructionCount) {
    const auto c = CompileSet(Set({{0, {Label("L"), DcStart(1, 1, 0, 0), Wait(1), Jump("L")}}}));
    SimOptions o;
    o.instructionLimit = 3;
    o.timeLimitMs = 1000;
    Simulator sim = c->Simulate(0, o);
    sim.Run();
    EXPECT_EQ(sim.Stop().kind, StopKind::TimeLimit);
    EXPECT_EQ(sim.State().timeMs, 1000);
}

// Images no compile makes, as a HEX file can hold them.
struct ByteCase {
    const char* name;
    // The first offset is also program 0's start entry, so a case needs at least one pair. With no
    // bytes, as for 0xFFFF, the pair sets the entry and writes nothing.
    std::vector<std::pair<int, std::vector<std::uint8_t>>> bytes; // offset, bytes
    StopKind stop;
    std::string reason;
};

void PrintTo(const ByteCase& c, std::ostream* os) {
    *os << c.name;
}

class SimulatorBytes : public testing::TestWithParam<ByteCase> {};

TEST_P(SimulatorBytes, StopsWithItsReason) {
    Image image;
    // Offset plus length has to stay within the image: the highest case fills 0x7FFE and 0x7FFF,
    // its last two bytes.
    for (const auto& [offset, bytes] : GetParam().bytes)
        for (std::size_t k = 0; k < bytes.size(); ++k)
            image.bytes[static_cast<std::size_t>(offset) + k] = bytes[k];
    StartTable starts;
    starts.fill(kNoProgram);
    starts[0] = static_cast<std::uint16_t>(GetParam().bytes.front().first);
    // Made without a source map or program set, so the reasons can name an offset and a program
    // but no line.
    const ImageOrigins origins(starts, image);
    Simulator sim(image, starts, origins, 0);
    sim.Run();
    EXPECT_EQ(sim.Stop().kind, GetParam().stop);
    EXPECT_EQ(Cp1252ToUtf8(sim.Stop().text), GetParam().reason);
}

// A reason about leaving the image names the offset outside it and where the run came from. In
// JumpOutsideTheImage the jump stands at 2, and its operand bytes 0x90 and 0x00 give 0x9000, high
// byte first. InstructionCutByTheImageEnd has one operand byte at 0x7FFF, so the next would be
// read at 0x8000. A start entry has no instruction before it, so there the table is named instead.
INSTANTIATE_TEST_SUITE_P(
    Images, SimulatorBytes,
    testing::Values(
        ByteCase{"LabelCodeIsNoByteCode",
                 {{0, {0x02, 0x03, 0x09}}},
                 StopKind::UnknownByte,
                 "Octet 0x09 qui n'est pas une instruction à l'offset 0x0002 (pgm:0)"},
        ByteCase{"UnknownByte",
                 {{0, {0x2A}}},
                 StopKind::UnknownByte,
                 "Octet 0x2A qui n'est pas une instruction à l'offset 0x0000 (pgm:0)"},
        ByteCase{"JumpOutsideTheImage",
                 {{0, {0x07, 0x01, 0x06, 0x90, 0x00}}},
                 StopKind::OutsideImage,
                 "Offset 0x9000 en dehors de l'image, atteint depuis l'offset 0x0002 (pgm:0)"},
        ByteCase{"InstructionCutByTheImageEnd",
                 {{0x7FFE, {0x03, 0x00}}},
                 StopKind::OutsideImage,
                 "Offset 0x8000 en dehors de l'image, atteint depuis l'offset 0x7FFE (pgm:0)"},
        ByteCase{"StartEntryOutsideTheImage",
                 {{0xFFFF, {}}},
                 StopKind::OutsideImage,
                 "Offset 0xFFFF en dehors de l'image, atteint depuis la table des "
                 "programmes"}),
    [](const testing::TestParamInfo<ByteCase>& info) { return std::string(info.param.name); });

// WorkedExample's lines stand at offsets 0, 2, 5 and 7. Step and RunTo return true while the run
// can go on and false once it has stopped.
TEST(Simulator, StepRunToAndRestart) {
    const auto c = CompileSet(WorkedExample());
    Simulator sim = c->Simulate(0);
    EXPECT_TRUE(sim.Step());
    EXPECT_EQ(Timeline(sim.Events()), std::vector<std::string>{"0 I 0:1 +- 0/0 0"});
    // Pauses before the instruction at offset 7: the wait has passed, so t is 1000, but End has
    // not run and only three lines have left an event.
    EXPECT_TRUE(sim.RunTo({7}));
    EXPECT_EQ(sim.State().timeMs, 1000);
    EXPECT_EQ(sim.Events().size(), 3u);
    EXPECT_FALSE(sim.Step());
    EXPECT_EQ(sim.Stop().kind, StopKind::End);
    // A step after the stop does nothing: the count stays at 4, as the stop's event is added once.
    EXPECT_FALSE(sim.Step());
    EXPECT_EQ(sim.Events().size(), 4u);
    sim.Restart();
    EXPECT_TRUE(sim.Events().empty());
    EXPECT_EQ(sim.State().pc, 0);
    // No instruction stands at 100, so the run goes on to its stop and leaves all four events.
    EXPECT_FALSE(sim.RunTo({100}));
    EXPECT_EQ(sim.Events().size(), 4u);
}

TEST(Simulator, EventsCarryTheListingText) {
    const auto c = CompileSet(WorkedExample());
    Simulator sim = c->Simulate(0);
    sim.Run();
    // With the sources known, the text begins with the line number; made from bytes alone it
    // begins with the offset, as in HexInputRunsAsTheProgramFile.
    EXPECT_EQ(Cp1252ToUtf8(std::string(sim.Events()[0].text)), "ligne:1 ->Moteur : DC1(+) DC2(-)");
    EXPECT_EQ(sim.Events()[2].offset, 5);
}

// The image and start table read back from the HEX file run exactly as the compiled ones; only
// the lines are unknown, and the texts come from the bytes.
TEST(Simulator, HexInputRunsAsTheProgramFile) {
    // Program 0 takes 3+2+3+3=11 bytes, so S starts at 0x000B, the address that both texts at the
    // end of the test show.
    const ProgramSet set = Set({{0, {Call("S"), DcStart(1, 1, 1, 0), Wait(30), Jump("E")}},
                                {1, {Label("S"), Stepper(-4, 10), Return()}},
                                {2, {Label("E"), Freewheel(true, true, true), End()}}});
    const auto c = CompileSet(set);
    TempDir dir;
    // A HEX file of one record, which WriteHexFile takes beside the table and the image. F2 is its
    // checksum: the bytes before it add up to 0x0E, and 0x100-0x0E=0xF2.
    WriteAll(dir.File("robot.hxx"), ":0400000001020304F2\r\n");
    ASSERT_TRUE(WriteHexFile(dir.File("out.hex"), dir.File("robot.hxx"), c->starts, c->image).ok);
    const HexReadResult read = ReadHexFile(dir.File("out.hex"));
    ASSERT_TRUE(read.ok);
    const ImageOrigins origins(read.value.starts, read.value.image);
    Simulator fromHex(read.value.image, read.value.starts, origins, 0);
    Simulator fromPgm = c->Simulate(0);
    fromHex.Run();
    fromPgm.Run();
    // Fatal, because the loop indexes both lists by the length of one.
    ASSERT_EQ(fromHex.Events().size(), fromPgm.Events().size());
    for (std::size_t i = 0; i < fromPgm.Events().size(); ++i) {
        // Copies, so that setting a line to 0 leaves the simulator's own event as it was. With the
        // line out of the way, one string compares time, kind, program, motors, stepper and debug.
        SimEvent a = fromHex.Events()[i];
        SimEvent b = fromPgm.Events()[i];
        EXPECT_EQ(a.offset, b.offset);
        EXPECT_EQ(a.line, 0);
        b.line = 0;
        EXPECT_EQ(TimelineLine(a), TimelineLine(b));
    }
    EXPECT_EQ(Cp1252ToUtf8(std::string(fromHex.Events()[1].text)),
              "0x000B ->Pas à pas : -4 (t=10 ms entre les pas)");
    EXPECT_EQ(Cp1252ToUtf8(std::string(fromHex.Events()[0].text)),
              "0x0000 ->Appel sous pgm :L000B");
}

} // namespace
} // namespace zunavrex::test
