// The real editor on the offscreen platform at full size: refreshing the listing of a
// 30,000-line program, one insertion into a 10,000-line program with the listing refreshed, and
// opening a 30,000-line file with its listing shown. Each iteration also runs the pending
// events, so the list box's layout and painting are part of the figure.

#include "editor/editor_session.h"
#include "editor/line_clipboard.h"
#include "editor/recovery_file.h"
#include "editor/text_edge.h"
#include "inputs.h"
#include "model/program_file.h"
#include "model/texts.h"
#include "scripted_desktop.h"
#include "test_lines.h"
#include "ui/listing/line_widths.h"
#include "ui/listing/listing_box.h"
#include "ui/main_window/editor_windows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace zunavrex::bench {
namespace {

// The three windows as the editor creates them, the main one shown.
struct Editor {
    ProgramSet programs;
    EditorState state;
    ScriptedDesktop desktop;
    EditorWindows windows{programs, state, desktop};
    TForm1& form = windows.form1;

    explicit Editor(ProgramSet set) {
        programs = std::move(set);
        form.show();
        QApplication::processEvents();
    }
    template <class W> W* Get(const char* name) {
        return form.centralWidget()->findChild<W*>(QLatin1String(name));
    }
    ListingBox* Listing() { return Get<ListingBox>("ListBox1"); }
};

void BM_RefreshListing_30000(benchmark::State& state) {
    Editor editor(SingleProgram(0, 30000));
    for (auto _ : state) {
        editor.form.RefreshListing();
        QApplication::processEvents();
    }
    if (editor.Listing()->Count() != 30000) state.SkipWithError("listing is not 30,000 lines");
}
BENCHMARK(BM_RefreshListing_30000)->Unit(benchmark::kMillisecond);

// The listing's widths and widest row after a one-line insertion into the middle of a
// 1,000,000-line program and after its removal (the figure is the pair), as the listing finds
// them each time the program is shown again.
void BM_LineWidths_InsertRemove_1000000(benchmark::State& state) {
    std::vector<item> lines = SingleProgram(0, 1000000).Items(0);
    LineWidths widths(QApplication::font());
    widths.Program(lines);
    const item added = test::Wait(1234);
    const auto middle = static_cast<std::ptrdiff_t>(lines.size() / 2);
    bool ok = true;
    for (auto _ : state) {
        lines.insert(lines.begin() + middle, added);
        ok = ok && widths.Program(lines).row >= 0;
        lines.erase(lines.begin() + middle);
        ok = ok && widths.Program(lines).row >= 0;
    }
    if (!ok) state.SkipWithError("no widest row");
}
BENCHMARK(BM_LineWidths_InsertRemove_1000000)->Unit(benchmark::kMillisecond);

// ">>" with "Fin du programme" chosen and line 5,000 selected; the line is taken out again
// between iterations, so every insertion goes into a 10,000-line program.
void BM_Button1Click_10000(benchmark::State& state) {
    Editor editor(SingleProgram(0, 10000));
    editor.form.RefreshListing();
    editor.Get<QRadioButton>("RadioAction10")->click();
    QPushButton* insert = editor.Get<QPushButton>("Button1");
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Listing()->SelectRow(4999);
        state.ResumeTiming();
        insert->click();
        QApplication::processEvents();
        state.PauseTiming();
        ok = ok && editor.programs.Count(0) == 10001 &&
             editor.programs.Items(0)[5000].code == acEnd && editor.Listing()->Count() == 10001;
        editor.programs.DeleteItem(0, 5000);
        state.ResumeTiming();
    }
    if (!ok) state.SkipWithError("the insertion did not land after line 5,000");
}
BENCHMARK(BM_Button1Click_10000)->Unit(benchmark::kMillisecond);

// ">>" as above with the recovery file on: the programs are encoded on the UI path and written
// by the recovery file's own thread. The figure is what the user waits for; the write is let
// finish between iterations, outside it, and timed alone below.
void BM_Button1Click_10000_Recovery(benchmark::State& state) {
    const test::TempDir dir;
    RecoveryFile recovery(QString::fromStdString(dir.File("recovery")));
    Editor editor(SingleProgram(0, 10000));
    editor.form.UseRecovery(&recovery);
    editor.form.RefreshListing();
    editor.Get<QRadioButton>("RadioAction10")->click();
    QPushButton* insert = editor.Get<QPushButton>("Button1");
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Listing()->SelectRow(4999);
        state.ResumeTiming();
        insert->click();
        QApplication::processEvents();
        state.PauseTiming();
        recovery.Flush();
        ok = ok && editor.programs.Count(0) == 10001 &&
             QFileInfo(recovery.Path()).size() == 128 + 64 * 10001;
        editor.programs.DeleteItem(0, 5000);
        state.ResumeTiming();
    }
    if (!ok) state.SkipWithError("the recovery file does not hold the 10,001 lines");
}
BENCHMARK(BM_Button1Click_10000_Recovery)->Unit(benchmark::kMillisecond);

// The recovery file's write of a 10,000-line program on its own thread, fsync included: how
// long after a change the work is safe on disk.
void BM_RecoveryWrite_10000(benchmark::State& state) {
    const test::TempDir dir;
    RecoveryFile recovery(QString::fromStdString(dir.File("recovery")));
    const std::string bytes = EncodeProgramFile(SingleProgram(0, 10000));
    for (auto _ : state) {
        recovery.Write(bytes);
        recovery.Flush();
    }
    if (QFileInfo(recovery.Path()).size() != static_cast<qint64>(bytes.size()))
        state.SkipWithError("the recovery file was not written");
}
BENCHMARK(BM_RecoveryWrite_10000)->Unit(benchmark::kMillisecond);

// "Annuler" of one ">>" into a 30,000-line program: the line taken out again and the listing
// refreshed with the line before it selected; the insertion itself is outside the figure.
void BM_UndoInsertion_30000(benchmark::State& state) {
    Editor editor(SingleProgram(0, 30000));
    editor.form.RefreshListing();
    editor.Get<QRadioButton>("RadioAction10")->click();
    QPushButton* insert = editor.Get<QPushButton>("Button1");
    QAction* undo = editor.form.findChild<QAction*>(QStringLiteral("Annuler1"));
    bool ok = undo != nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Listing()->SelectRow(14999);
        insert->click();
        QApplication::processEvents();
        ok = ok && editor.programs.Count(0) == 30001 && undo->isEnabled();
        state.ResumeTiming();
        undo->trigger();
        QApplication::processEvents();
        state.PauseTiming();
        ok = ok && editor.programs.Count(0) == 30000 && editor.Listing()->Count() == 30000 &&
             editor.Listing()->SelectedRow() == 14999;
        state.ResumeTiming();
    }
    if (!ok) state.SkipWithError("the undo did not take the line out again");
}
BENCHMARK(BM_UndoInsertion_30000)->Unit(benchmark::kMillisecond);

// The block commands on a 30,000-line program, each timed alone with the listing shown and the
// events run: select all, cut, paste back, undo of the cut, ">>" and "<<" in the middle. Each
// reports how many times the findings were computed for it ("findings" per command); the time
// that takes alone is BM_RefreshFindings_30000. The recovery file is on, as in the editor a
// user runs: its writes, like the findings, run on threads of their own, which every change
// stops from reading the programs.
struct BlockEditor : Editor {
    QPushButton* insert = Get<QPushButton>("Button1");
    QPushButton* remove = Get<QPushButton>("Button2");
    int findings = 0;
    test::TempDir folder;
    RecoveryFile recovery{QString::fromStdString(folder.File("recovery"))};

    explicit BlockEditor(int lines = 30000) : Editor(SingleProgram(0, lines)) {
        form.UseRecovery(&recovery);
        form.RefreshListing();
        Get<QRadioButton>("RadioAction10")->click();
        QObject::connect(&form.Session(), &EditorSession::FindingsChanged, [this] { ++findings; });
        QApplication::processEvents();
    }
    void Trigger(const char* action) {
        form.findChild<QAction*>(QLatin1String(action))->trigger();
        QApplication::processEvents();
    }
    int Lines() const { return programs.Count(0); }
};

void Report(benchmark::State& state, int findings, bool ok, const char* error) {
    state.counters["findings"] = benchmark::Counter(findings, benchmark::Counter::kAvgIterations);
    if (!ok) state.SkipWithError(error);
}

void BM_Insertion_30000(benchmark::State& state) {
    BlockEditor editor;
    bool ok = true;
    int counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Listing()->SelectRow(14999);
        QApplication::processEvents();
        const int before = editor.findings;
        state.ResumeTiming();
        editor.insert->click();
        QApplication::processEvents();
        state.PauseTiming();
        counted += editor.findings - before;
        ok = ok && editor.Lines() == 30001 && editor.Listing()->SelectedRow() == 15000;
        editor.Trigger("Annuler1");
        state.ResumeTiming();
    }
    Report(state, counted, ok, "the line was not inserted after line 15,000");
}
BENCHMARK(BM_Insertion_30000)->Unit(benchmark::kMillisecond);

void BM_Deletion_30000(benchmark::State& state) {
    BlockEditor editor;
    bool ok = true;
    int counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Listing()->SelectRow(14999);
        QApplication::processEvents();
        const int before = editor.findings;
        state.ResumeTiming();
        editor.remove->click();
        QApplication::processEvents();
        state.PauseTiming();
        counted += editor.findings - before;
        ok = ok && editor.Lines() == 29999;
        editor.Trigger("Annuler1");
        state.ResumeTiming();
    }
    Report(state, counted, ok, "the line was not deleted");
}
BENCHMARK(BM_Deletion_30000)->Unit(benchmark::kMillisecond);

void BM_SelectAll_30000(benchmark::State& state) {
    BlockEditor editor;
    bool ok = true;
    int counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Listing()->SelectRow(14999);
        QApplication::processEvents();
        const int before = editor.findings;
        state.ResumeTiming();
        editor.Trigger("Toutselectionner1");
        state.PauseTiming();
        counted += editor.findings - before;
        ok = ok && editor.Listing()->SelectedRows().size() == 30000;
        state.ResumeTiming();
    }
    Report(state, counted, ok, "not every line was selected");
}
BENCHMARK(BM_SelectAll_30000)->Unit(benchmark::kMillisecond);

void BM_Cut_30000(benchmark::State& state) {
    BlockEditor editor;
    bool ok = true;
    int counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Trigger("Toutselectionner1");
        const int before = editor.findings;
        state.ResumeTiming();
        editor.Trigger("Couper1");
        state.PauseTiming();
        counted += editor.findings - before;
        ok = ok && editor.Lines() == 0;
        editor.Trigger("Annuler1");
        state.ResumeTiming();
    }
    Report(state, counted, ok, "the lines were not cut");
}
BENCHMARK(BM_Cut_30000)->Unit(benchmark::kMillisecond);

// ">>" in the middle of a 1,000,000-line program, the listing refreshed; undone between
// iterations.
void BM_Insertion_1000000(benchmark::State& state) {
    BlockEditor editor(1000000);
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Listing()->SelectRow(499999);
        QApplication::processEvents();
        state.ResumeTiming();
        editor.insert->click();
        QApplication::processEvents();
        state.PauseTiming();
        ok = ok && editor.Lines() == 1000001;
        editor.Trigger("Annuler1");
        state.ResumeTiming();
    }
    Report(state, 0, ok, "the line was not inserted");
}
BENCHMARK(BM_Insertion_1000000)->Unit(benchmark::kMillisecond)->Iterations(10);

// Cut and copy of every line of a 1,000,000-line program, each alone.
void BM_Cut_1000000(benchmark::State& state) {
    BlockEditor editor(1000000);
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Trigger("Toutselectionner1");
        state.ResumeTiming();
        editor.Trigger("Couper1");
        state.PauseTiming();
        ok = ok && editor.Lines() == 0;
        editor.Trigger("Annuler1");
        state.ResumeTiming();
    }
    Report(state, 0, ok, "the lines were not cut");
}
BENCHMARK(BM_Cut_1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Copy_1000000(benchmark::State& state) {
    BlockEditor editor(1000000);
    editor.Trigger("Toutselectionner1");
    for (auto _ : state)
        editor.Trigger("Copier1");
    const auto* data = dynamic_cast<const LineMimeData*>(QApplication::clipboard()->mimeData());
    Report(state, 0, data && data->Lines().size() == 1000000, "the lines were not copied");
}
BENCHMARK(BM_Copy_1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The cut lines pasted back into the emptied program; undone between iterations.
void BM_PasteBack_30000(benchmark::State& state) {
    BlockEditor editor;
    editor.Trigger("Toutselectionner1");
    editor.Trigger("Couper1");
    bool ok = editor.Lines() == 0;
    int counted = 0;
    for (auto _ : state) {
        const int before = editor.findings;
        editor.Trigger("Coller1");
        state.PauseTiming();
        counted += editor.findings - before;
        ok = ok && editor.Lines() == 30000 && editor.Listing()->SelectedRows().size() == 30000;
        editor.Trigger("Annuler1");
        state.ResumeTiming();
    }
    Report(state, counted, ok, "the lines were not pasted back");
}
BENCHMARK(BM_PasteBack_30000)->Unit(benchmark::kMillisecond);

// "Annuler" of the cut of every line: the 30,000 lines come back.
void BM_UndoCut_30000(benchmark::State& state) {
    BlockEditor editor;
    bool ok = true;
    int counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Trigger("Toutselectionner1");
        editor.Trigger("Couper1");
        const int before = editor.findings;
        state.ResumeTiming();
        editor.Trigger("Annuler1");
        state.PauseTiming();
        counted += editor.findings - before;
        ok = ok && editor.Lines() == 30000;
        state.ResumeTiming();
    }
    Report(state, counted, ok, "the undo did not bring the lines back");
}
BENCHMARK(BM_UndoCut_30000)->Unit(benchmark::kMillisecond);

// 10,000 listing texts as plain text on the clipboard, read and pasted after line 15,000 of
// the 30,000-line program; undone between iterations.
void BM_PastePlainText_10000(benchmark::State& state) {
    BlockEditor editor;
    const ProgramSet source = SingleProgram(0, 10000);
    QString text;
    int n = 0;
    for (const item& line : source.Items(0))
        text += ShownCp1252(ListingLine(++n, line)) + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(text);
    bool ok = true;
    int counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Listing()->SelectRow(14999);
        QApplication::processEvents();
        const int before = editor.findings;
        state.ResumeTiming();
        editor.Trigger("Coller1");
        state.PauseTiming();
        counted += editor.findings - before;
        ok = ok && editor.Lines() == 40000;
        editor.Trigger("Annuler1");
        state.ResumeTiming();
    }
    Report(state, counted, ok, "the text was not pasted as 10,000 lines");
}
BENCHMARK(BM_PastePlainText_10000)->Unit(benchmark::kMillisecond);

// What every change of the programs above also costs, on a thread of its own for a set this
// large: the verifier's and the analysis's findings on the 30,000-line program, and the marks
// they give the listing.
void BM_RefreshFindings_30000(benchmark::State& state) {
    BlockEditor editor;
    for (auto _ : state) {
        editor.form.Session().RefreshFindings();
        editor.form.Session().WaitForFindings();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RefreshFindings_30000)->Unit(benchmark::kMillisecond);

// Open as the command does once the file is chosen: empty, load, select program 0, list it.
void BM_OpenFile_30000(benchmark::State& state) {
    const test::TempDir dir;
    const std::string path = dir.File("p30k.pgm");
    SavePrograms(SingleProgram(0, 30000), path);
    Editor editor(ProgramSet{});
    for (auto _ : state) {
        editor.form.OpenFile(QString::fromStdString(path));
        QApplication::processEvents();
    }
    if (editor.Listing()->Count() != 30000) state.SkipWithError("listing is not 30,000 lines");
}
BENCHMARK(BM_OpenFile_30000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zunavrex::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
