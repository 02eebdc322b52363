// The run written out as text lines and as CSV.

#include "model/cp1252.h"
#include "sim/timeline_export.h"
#include "sim_fixture.h"
#include "test_lines.h"

#include <gtest/gtest.h>

namespace zunavrex::test {
namespace {

// EventLine gives code page 1252; the lines are converted so that they can equal the UTF-8
// literals below.
std::vector<std::string> Lines(const Simulator& sim) {
    std::vector<std::string> lines;
    for (const SimEvent& e : sim.Events())
        lines.push_back(Cp1252ToUtf8(EventLine(e)));
    return lines;
}

TEST(TimelineExport, EventLinesOfTheWorkedExample) {
    const auto c = CompileSet(WorkedExample());
    Simulator sim = c->Simulate(0);
    sim.Run();
    EXPECT_EQ(Lines(sim), (std::vector<std::string>{
                              "t=0 ms pgm:0 ligne:1 ->Moteur : DC1(+) DC2(-)",
                              "t=0 ms pgm:0 ligne:2 ->Attente : 1000 (ms)",
                              "t=1000 ms pgm:0 ligne:3 ->Arret : DC1 DC2",
                              "Arrêt à t=1000 ms : Fin du programme à l'offset 0x0007 "
                              "(pgm:0 ligne:4)",
                          }));
}

// Program 0 has no End, so the run crosses into program 1 and waits there until t=30. The two
// steps of 10 ms end at 20, inside that wait. That makes five lines: stepper, crossing, wait, move
// done, stop.
TEST(TimelineExport, LinesForWhatHappensBesideTheLines) {
    ProgramSet set;
    set.Append(0, Stepper(2, 10));
    set.Append(1, Wait(30));
    set.Append(1, End());
    const auto c = CompileSet(set);
    Simulator sim = c->Simulate(0);
    sim.Run();
    const std::vector<std::string> lines = Lines(sim);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "t=0 ms pgm:1 ligne:1 continue dans le Programme n°1");
    // The finished move is reported under the line that began it, in program 0, though program 1
    // is running by then.
    EXPECT_EQ(lines[3], "t=20 ms pgm:0 ligne:1 Pas à pas : déplacement terminé");
}

// Nothing here waits, and speed 0 takes all 3 steps at once, so each row is at 0 ms. Without End
// the run stops on the unused bytes, which belong to no line: the last row keeps program 0 and
// leaves the line column empty.
TEST(TimelineExport, CsvHasAHeaderAndOneRowPerEvent) {
    ProgramSet set;
    set.Append(0, DcStart(1, 1, 1, 0));
    set.Append(0, Debug(true));
    set.Append(0, Freewheel(true, false, false));
    set.Append(0, Stepper(-3, 0));
    const auto c = CompileSet(set);
    Simulator sim = c->Simulate(0);
    sim.Run();
    EXPECT_EQ(TimelineCsv(sim.Events()), "temps_ms,DC1,DC2,pas_a_pas,debug,programme,ligne\n"
                                         "0,+,-,0,0,0,1\n"
                                         "0,+,-,0,1,0,2\n"
                                         "0,libre,-,0,1,0,3\n"
                                         "0,libre,-,-3,1,0,4\n"
                                         "0,libre,-,-3,1,0,\n");
}

} // namespace
} // namespace zunavrex::test
