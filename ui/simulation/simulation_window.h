#pragma once
// The simulation window: runs the current program on the virtual robot over the compiled
// image, shows the timeline of the motors beside the list of events, and ties each event to
// its line in the main window's listing.
//
// Handler            Command
// RunToEndClick      "Jusqu'à la fin": runs to the stop
// StepClick          "Une instruction": runs one instruction
// RunToLineClick     "Jusqu'à la ligne choisie": runs until the line selected in the main
//                    listing is next
// RestartClick       "Recommencer": back to time 0
// BlockingClick      "Moteur pas à pas bloquant": the run starts again with that firmware
// TimeLimitChange    "Limite (ms)": the run starts again with that time limit
// StackLimitChange   "Pile": the run starts again with that many calls allowed at once
// PlayClick          "Lecture": plays the run at the robot's pace times the speed chosen
// PauseClick         "Pause": the replay stops where it is
// SpeedChange        "Vitesse": the replay goes on at the new speed
// ChooseEvent        an event chosen in the list: the cursor and the main listing follow
// TimeClick          the plot clicked: the event at that time is chosen
// ExportPngClick, ExportSvgClick, ExportCsvClick   the timeline into a file
// PrintClick         "Imprimer la chronologie": the timeline and the listing on the default
//                    printer
// CompareClick       "Comparer avec un fichier ...": the same program run from another file,
//                    its timeline under the first, the first difference marked on both, its
//                    path on the floor dashed
// FitFloorClick      "Ajuster": the "Sol" view shows the whole path again
//
// The "Sol" view beside the timeline and the motor view draws the robot's path on the floor
// and the robot at the timeline's cursor, from the robot's build in the preferences
// (SetRobot); the exports and the printout take it too.
//
// The run keeps at most kEventLimit events (the rest of a longer run is counted, and its stop
// kept), so the list and the plot stay quick. A run ("Jusqu'à la fin", "Lecture", "Jusqu'à la
// ligne choisie") pauses before a line that holds a breakpoint. After ProgramsChanged the
// run is out of date: its events no longer select lines, and the next run command compiles
// the programs again and starts from time 0.

#include "compiler/compile.h"
#include "model/program_set.h"
#include "sim/floor_path.h"
#include "sim/image_origins.h"
#include "sim/simulator.h"
#include "ui/desktop/desktop.h"

#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QSpinBox;
class QTimer;

namespace zunavrex {

class ComparedRun;
class EventListModel;
class FloorView;
class MotorView;
class ReplayClock;
class TimelineView;

class SimulationWindow : public QWidget {
    Q_OBJECT

  public:
    // What the window asks of the main window's listing.
    struct Listing {
        // Shows `program` with its 0-based `row` selected.
        std::function<void(int program, int row)> showLine;
        // The program shown and its selected line (1-based), if a program line is selected.
        std::function<std::optional<std::pair<int, int>>()> selectedLine;
        // The programs as they are now, compiled again after ProgramsChanged.
        std::function<const ProgramSet&()> programs;
        // A line of that compile's report (Windows-1252), shown where F5 shows its report.
        std::function<void(const std::string&)> report;
        // The file being edited, empty when none: no export replaces it.
        std::function<QString()> programFile;
        // The main window's listing on the screen, which this window leaves in view.
        std::function<QRect()> listingFrame;
    };

    // Events a run keeps for the list and the plot.
    static constexpr std::size_t kEventLimit = 500000;

    SimulationWindow(Desktop& desktop, Listing listing, QWidget* parent = nullptr);
    ~SimulationWindow() override;

    // A new run of `program` over this compile of `programs` (which must have succeeded).
    void Start(const ProgramSet& programs, Compilation compiled, int program);

    const Simulator* Run() const { return sim_.get(); }
    // The run was made from programs that have changed since.
    bool OutOfDate() const { return outOfDate_; }

    // Breakpoints, by program and 1-based line; a line without code stops the run before the
    // next line of its program that has some.
    void ToggleBreakpoint(int program, int line);
    bool HasBreakpoint(int program, int line) const;
    std::vector<std::pair<int, int>> Breakpoints() const;
    void ClearBreakpoints();

    // The replay reads this clock from now on (the machine's by default).
    void SetReplayClock(std::unique_ptr<ReplayClock> clock);
    bool Playing() const { return playing_; }
    // The robot time the replay shows.
    std::int64_t ReplayTimeMs() const { return replayMs_; }
    // The robot's build for its path on the floor: the view is drawn again with it.
    void SetRobot(const RobotGeometry& robot);

  signals:
    void BreakpointsChanged();

  public slots:
    // The programs changed: the run is out of date.
    void ProgramsChanged();
    void PlayClick();
    void PauseClick();
    void SpeedChange();
    // One step of the replay: runs up to the robot time the clock now gives.
    void ReplayTick();
    void StackLimitChange();
    void RunToEndClick();
    void StepClick();
    void RunToLineClick();
    void RestartClick();
    void BlockingClick();
    void TimeLimitChange();
    void ChooseEvent(int row);
    void TimeClick(std::int64_t ms);
    void ExportPngClick();
    void ExportSvgClick();
    void ExportCsvClick();
    void PrintClick();
    // "PDF ...": the printed timeline's pages in a PDF file.
    void ExportPdfClick();
    // The main listing's selection on the line the run stopped before.
    void ShowStopLine();
    // The pages of the printed timeline, drawn on `printer`.
    Result PrintTimelineOn(QPrinter& printer);
    void CompareClick();
    void FitFloorClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    // Compiles the programs again when the run is out of date; false when they do not compile.
    bool MakeCurrent();
    // The offsets before which a run pauses: the breakpoints' lines and the `extra` lines.
    std::vector<int> BreakOffsets(const std::vector<std::pair<int, int>>& lines) const;
    // Says why a run paused at the program's next instruction.
    void ShowBreakpointPause();
    double Speed() const;
    // Runs the compared file's program again (after a new run of this one) and marks the
    // first difference.
    void CompareRuns();
    // Above an exported timeline: the program file's name, the program, the stepper's model.
    QString ExportTitle() const;
    // Above the exported and printed floor: the file, the program, the robot's build.
    QString FloorTitle() const;
    // Shows the run as it now is; `fresh` when it started again from time 0.
    void Refresh(bool fresh);
    // The stop reason, or where the run is.
    void ShowReason();
    void NewSimulator();
    std::optional<QString> AskFile(const QString& title, const char* suffix, const QString& filter);
    void WriteFile(const QString& path, const QByteArray& bytes);

    Desktop& desktop_;
    Listing listing_;
    Compilation compiled_;
    std::unique_ptr<ImageOrigins> origins_;
    std::unique_ptr<Simulator> sim_;
    int program_ = 0;
    std::vector<std::string> listingLines_; // the program's listing as run, Windows-1252
    std::unique_ptr<ComparedRun> compared_;
    bool outOfDate_ = false;
    bool atBreak_ = false; // paused before a breakpoint's line: the next run goes past it
    bool placed_ = false;
    QString comparedPath_; // the file the run is compared with
    QString lastFolder_; // where the last export went
    std::set<std::pair<int, int>> breakpoints_;

    std::unique_ptr<ReplayClock> clock_;
    QTimer* replayTimer_ = nullptr;
    bool playing_ = false;
    std::int64_t replayMs_ = 0;   // robot time shown
    std::int64_t playFromMs_ = 0; // robot time when the clock read playWallMs_
    std::int64_t playWallMs_ = 0;

    TimelineView* Timeline = nullptr;
    MotorView* Motors = nullptr;
    FloorView* Floor = nullptr;
    QPushButton* FitFloorButton = nullptr;
    QListView* EventList = nullptr;
    EventListModel* events_ = nullptr;
    QLabel* StopReason = nullptr;
    QLabel* Legend = nullptr;
    QPushButton* RunToEndButton = nullptr;
    QPushButton* StepButton = nullptr;
    QPushButton* RunToLineButton = nullptr;
    QPushButton* RestartButton = nullptr;
    QCheckBox* BlockingCheck = nullptr;
    QSpinBox* TimeLimitBox = nullptr;
    QSpinBox* StackLimitBox = nullptr;
    QPushButton* PlayButton = nullptr;
    QPushButton* PauseButton = nullptr;
    QComboBox* SpeedBox = nullptr;
    QLabel* ReplayTime = nullptr;
    QPushButton* ExportPngButton = nullptr;
    QPushButton* ExportSvgButton = nullptr;
    QPushButton* ExportCsvButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* ExportPdfButton = nullptr;
    QLabel* TimelineALabel = nullptr;
    QLabel* TimelineBLabel = nullptr;
    QWidget* compareBox_ = nullptr; // the compared timeline with its name
    QPushButton* CompareButton = nullptr;
    TimelineView* CompareTimeline = nullptr;
    QLabel* CompareResult = nullptr;
};

} // namespace zunavrex
