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
// ChooseEvent        an event chosen in the list: the cursor and the main listing follow
// TimeClick          the plot clicked: the event at that time is chosen
// ExportPngClick, ExportSvgClick, ExportCsvClick   the timeline into a file

#include "compiler/compile.h"
#include "model/program_set.h"
#include "sim/image_origins.h"
#include "sim/simulator.h"
#include "ui/desktop.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QCheckBox;
class QLabel;
class QListView;
class QPushButton;
class QSpinBox;

namespace zunavrex {

class EventListModel;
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
    };

    SimulationWindow(Desktop& desktop, Listing listing, QWidget* parent = nullptr);
    ~SimulationWindow() override;

    // A new run of `program` over this compile of `programs` (which must have succeeded).
    void Start(const ProgramSet& programs, Compilation compiled, int program);

    const Simulator* Run() const { return sim_.get(); }

  public slots:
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

  private:
    void BuildControls();
    // Shows the run as it now is; `fresh` when it started again from time 0.
    void Refresh(bool fresh);
    void NewSimulator();
    std::optional<QString> AskFile(const QString& title, const char* suffix, const QString& filter);
    void WriteFile(const QString& path, const QByteArray& bytes);

    Desktop& desktop_;
    Listing listing_;
    Compilation compiled_;
    std::unique_ptr<ImageOrigins> origins_;
    std::unique_ptr<Simulator> sim_;
    int program_ = 0;

    TimelineView* Timeline = nullptr;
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
    QPushButton* ExportPngButton = nullptr;
    QPushButton* ExportSvgButton = nullptr;
    QPushButton* ExportCsvButton = nullptr;
};

} // namespace zunavrex
