/*
 * Runs a compiled program in a simulator and shows the run as a timeline, an event list, motors, a
 * floor path and a sentence on where it stands. Start takes a compilation, NewSimulator makes the
 * Simulator with the limits set on the controls, and Refresh hands its events to the views once
 * the run has moved. The views point into sim_'s own vector, so NewSimulator empties them before
 * replacing it. A replay moves the same simulator by a timer, towards a time worked out from
 * clock_. After ProgramsChanged the run is out of date, and MakeCurrent compiles again before it
 * goes on.
 */
#include "ui/simulation/simulation_window.h"

#include "editor/text_edge.h"
#include "model/texts.h"
#include "posix/replacement_file.h"
#include "posix/same_file.h"
#include "print/floor_printout.h"
#include "print/pdf_export.h"
#include "print/print_texts.h"
#include "print/timeline_printout.h"
#include "sim/sim_texts.h"
#include "sim/timeline_export.h"
#include "ui/desktop/ui_texts.h"
#include "ui/desktop/window_placement.h"
#include "ui/simulation/compared_run.h"
#include "ui/simulation/event_list_model.h"
#include "ui/simulation/floor_view.h"
#include "ui/simulation/motor_view.h"
#include "ui/simulation/replay_clock.h"
#include "ui/simulation/timeline_view.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QSvgGenerator>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zunavrex {

namespace {

// The parent owns the button, so callers never delete it. The object name stays the same whatever
// text the button shows.
QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// The size of an exported picture: wide enough to read a minute of robot time; the floor below
// the timeline.
constexpr QSize kExportSize(1600, 480);
constexpr QSize kFloorExportSize(1600, 800);
// Both parts are 1600 wide, so the whole picture is 1600 by 1280 and the floor begins at y 480.
constexpr QSize kWholeExportSize(1600, 480 + 800);

// The replay's speeds, as the speed box lists them.
constexpr double kSpeeds[] = {0.5, 1, 2, 5, 10};
// An index into kSpeeds, not a factor: entry 1 is the speed 1.
constexpr int kNormalSpeed = 1;
// How often the replay catches up with the clock: often enough for the time and the cursor to
// move smoothly, seldom enough to cost little.
constexpr int kReplayTickMs = 100;
// A replay shows this much of the wall clock's time on the timeline at once, turning pages.
constexpr double kReplayPageWallMs = 5000;

} // namespace

// There is no run until Start is called: sim_ is empty, which is why the handlers test it before
// use. Qt::Window makes this a window of its own even with a parent.
SimulationWindow::SimulationWindow(Desktop& desktop, Listing listing, QWidget* parent)
    : QWidget(parent, Qt::Window), desktop_(desktop), listing_(std::move(listing)) {
    setObjectName(QStringLiteral("SimulationWindow"));
    setWindowTitle(ui_texts::SimulationTitle());
    // Closing the editor ends the application even while this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    clock_ = SteadyReplayClock();
    // Made but not started: PlayClick starts it and PauseClick stops it.
    replayTimer_ = new QTimer(this);
    replayTimer_->setInterval(kReplayTickMs);
    connect(replayTimer_, &QTimer::timeout, this, &SimulationWindow::ReplayTick);
    BuildControls();
    resize(1440, 560);
}

SimulationWindow::~SimulationWindow() = default;

// Makes the widgets, then lays them out, and connects the signals last, so that the first values
// set on the boxes reach no handler.
void SimulationWindow::BuildControls() {
    RunToEndButton = Button(this, "RunToEndButton", ui_texts::RunToEndButton());
    StepButton = Button(this, "StepButton", ui_texts::StepButton());
    RunToLineButton = Button(this, "RunToLineButton", ui_texts::RunToLineButton());
    RestartButton = Button(this, "RestartButton", ui_texts::RestartButton());
    BlockingCheck = new QCheckBox(ui_texts::BlockingCheck(), this);
    BlockingCheck->setObjectName(QStringLiteral("BlockingCheck"));
    TimeLimitBox = new QSpinBox(this);
    TimeLimitBox->setObjectName(QStringLiteral("TimeLimitBox"));
    // Ten minutes of a 1 ms loop already make some two million events to hold and show.
    TimeLimitBox->setRange(1, 600000);
    // The range is set before the value, since a spin box clamps a value to the range it has at
    // that moment, 0 to 99 when new. The value is the simulator's own default.
    TimeLimitBox->setValue(static_cast<int>(SimOptions{}.timeLimitMs));
    TimeLimitBox->setSuffix(ui_texts::MsSuffix());
    TimeLimitBox->setAccelerated(true);
    auto* limitLabel = new QLabel(ui_texts::TimeLimitLabel(), this);
    limitLabel->setBuddy(TimeLimitBox);
    StackLimitBox = new QSpinBox(this);
    StackLimitBox->setObjectName(QStringLiteral("StackLimitBox"));
    StackLimitBox->setRange(1, 1000000);
    StackLimitBox->setValue(SimOptions{}.stackLimit);
    StackLimitBox->setSuffix(ui_texts::StackSuffix());
    auto* stackLabel = new QLabel(ui_texts::StackLimitLabel(), this);
    stackLabel->setBuddy(StackLimitBox);
    PlayButton = Button(this, "PlayButton", ui_texts::PlayButton());
    PauseButton = Button(this, "PauseButton", ui_texts::PauseButton());
    // PlayClick and PauseClick swap the two buttons, so that one of them is enabled at a time.
    PauseButton->setEnabled(false);
    SpeedBox = new QComboBox(this);
    SpeedBox->setObjectName(QStringLiteral("SpeedBox"));
    // One item for each entry of kSpeeds, in the same order, because Speed() looks the factor up
    // by the item's index.
    for (int i = 0; i < static_cast<int>(std::size(kSpeeds)); ++i)
        SpeedBox->addItem(ui_texts::SpeedName(i));
    SpeedBox->setCurrentIndex(kNormalSpeed);
    auto* speedLabel = new QLabel(ui_texts::SpeedLabel(), this);
    speedLabel->setBuddy(SpeedBox);
    ReplayTime = new QLabel(ui_texts::ReplayTime(0), this);
    ReplayTime->setObjectName(QStringLiteral("ReplayTime"));
    // As wide as the longest time it shows, so that its changes never move the controls.
    ReplayTime->setMinimumWidth(
        ReplayTime->fontMetrics().horizontalAdvance(ui_texts::ReplayTime(999999999)) + 8);
    ExportPngButton = Button(this, "ExportPngButton", ui_texts::PngButton());
    ExportSvgButton = Button(this, "ExportSvgButton", ui_texts::SvgButton());
    ExportCsvButton = Button(this, "ExportCsvButton", ui_texts::CsvButton());
    PrintButton = Button(this, "PrintButton", ui_texts::PrintTimelineButton());
    CompareButton = Button(this, "CompareButton", ui_texts::CompareButton());

    ExportPdfButton = Button(this, "ExportPdfButton", ui_texts::PdfButton());
    // Four short rows rather than two long ones, so that the window fits a small screen beside
    // the main window's listing: the run, its limits, the replay, the outputs.
    const auto row = [](std::initializer_list<QWidget*> widgets) {
        auto* line = new QHBoxLayout;
        for (QWidget* w : widgets)
            line->addWidget(w);
        // The stretch at the end takes the spare width, which keeps the controls together at the
        // left.
        line->addStretch();
        return line;
    };
    auto* controls = row({RunToEndButton, StepButton, RunToLineButton, RestartButton, PlayButton,
                          PauseButton});
    auto* limits = row({BlockingCheck, limitLabel, TimeLimitBox, stackLabel, StackLimitBox});
    auto* replay = row({speedLabel, SpeedBox, ReplayTime, PrintButton, CompareButton});
    auto* outputs = row({new QLabel(ui_texts::ExportLabel(), this), ExportPngButton,
                         ExportSvgButton, ExportCsvButton, ExportPdfButton});

    Timeline = new TimelineView(this);
    Timeline->setAccessibleName(ui_texts::TimelineName());
    events_ = new EventListModel(this);
    EventList = new QListView(this);
    EventList->setObjectName(QStringLiteral("EventList"));
    EventList->setAccessibleName(ui_texts::EventListName());
    EventList->setModel(events_);
    events_->SetFont(EventList->font());
    EventList->setTextElideMode(Qt::ElideNone);
    EventList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EventList->setUniformItemSizes(true);
    // Rows are laid out 2000 at a time with the event loop running in between, so that a run with
    // a great many events does not hold the window up. Equal row sizes save measuring each one.
    EventList->setLayoutMode(QListView::Batched);
    EventList->setBatchSize(2000);
    EventList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Motors = new MotorView(this);
    CompareTimeline = new TimelineView(this);
    CompareTimeline->setAccessibleName(ui_texts::ComparedTimelineName());
    CompareTimeline->setObjectName(QStringLiteral("CompareTimeline"));
    CompareResult = new QLabel(this);
    CompareResult->setObjectName(QStringLiteral("CompareResult"));
    CompareResult->setWordWrap(true);
    // Hidden until CompareRuns has a result, and again when NewSimulator drops the comparison.
    CompareResult->hide();
    Floor = new FloorView(this);
    Floor->setAccessibleName(ui_texts::FloorViewName());
    FitFloorButton = Button(this, "FitFloorButton", ui_texts::FitFloorButton());
    FitFloorButton->setAccessibleName(ui_texts::FitFloorName());
    auto* floorPanel = new QWidget(this);
    floorPanel->setObjectName(QStringLiteral("FloorPanel"));
    auto* floorHead = new QHBoxLayout;
    auto* floorLabel = new QLabel(ui_texts::FloorLabel(), floorPanel);
    floorLabel->setBuddy(Floor);
    floorHead->addWidget(floorLabel);
    floorHead->addStretch();
    floorHead->addWidget(FitFloorButton);
    auto* floorLayout = new QVBoxLayout(floorPanel);
    floorLayout->setContentsMargins(0, 0, 0, 0);
    floorLayout->addLayout(floorHead);
    floorLayout->addWidget(Floor, 1);
    // Each timeline named by its file when a comparison shows two: A, the run's, above B.
    TimelineALabel = new QLabel(this);
    TimelineALabel->setObjectName(QStringLiteral("TimelineALabel"));
    TimelineALabel->hide();
    TimelineBLabel = new QLabel(this);
    TimelineBLabel->setObjectName(QStringLiteral("TimelineBLabel"));
    TimelineBLabel->hide();
    // Puts a name above a view in one box. The layout takes both over as children of the box, and
    // the stretch of 1 gives the view the spare height, so a hidden name takes no room.
    const auto named = [this](QLabel* name, QWidget* view) {
        auto* box = new QWidget(this);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        column->addWidget(name);
        column->addWidget(view, 1);
        return box;
    };
    auto* timelines = new QSplitter(Qt::Vertical, this);
    timelines->addWidget(named(TimelineALabel, Timeline));
    // The box, not just the timeline in it, is a part of the splitter, so hiding it gives the
    // whole height to the run's own timeline.
    compareBox_ = named(TimelineBLabel, CompareTimeline);
    timelines->addWidget(compareBox_);
    compareBox_->hide();
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(timelines);
    split->addWidget(Motors);
    split->addWidget(floorPanel);
    split->addWidget(EventList);
    // When the window is widened, the motors, at 0, keep their width and the other three share the
    // gain. The first widths add up to 1540, more than the window's 1440, so the splitter shrinks
    // them to fit.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 0);
    split->setStretchFactor(2, 2);
    split->setStretchFactor(3, 2);
    // The timeline takes the most room; the floor and the event list share what is left.
    split->setSizes({640, 170, 330, 400});
    // Small minimums, so that a comparison's sentence takes its room from the views rather than
    // growing the window past the screen.
    for (int i = 0; i < split->count(); ++i)
        split->widget(i)->setMinimumSize(80, 120);
    // Half the height set above, so that two timelines one over the other ask for about as much as
    // a single view beside them.
    timelines->widget(0)->setMinimumSize(80, 60);
    timelines->widget(1)->setMinimumSize(80, 60);

    StopReason = new QLabel(this);
    StopReason->setObjectName(QStringLiteral("StopReason"));
    StopReason->setWordWrap(true);
    StopReason->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Legend = new QLabel(this);
    Legend->setObjectName(QStringLiteral("Legend"));
    Legend->setText(ui_texts::TimelineLegend());
    Legend->setWordWrap(true);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(6, 6, 6, 6);
    main->setSpacing(4);
    main->addLayout(controls);
    main->addLayout(limits);
    main->addLayout(replay);
    main->addLayout(outputs);
    main->addWidget(split, 1);
    main->addWidget(CompareResult);
    main->addWidget(StopReason);
    main->addWidget(Legend);

    // Tab visits the views as they stand from left to right: the timeline, the floor and its
    // "Ajuster", then the events.
    setTabOrder(Timeline, CompareTimeline);
    setTabOrder(CompareTimeline, Floor);
    setTabOrder(Floor, FitFloorButton);
    setTabOrder(FitFloorButton, EventList);

    connect(RunToEndButton, &QPushButton::clicked, this, &SimulationWindow::RunToEndClick);
    connect(StepButton, &QPushButton::clicked, this, &SimulationWindow::StepClick);
    connect(RunToLineButton, &QPushButton::clicked, this, &SimulationWindow::RunToLineClick);
    connect(RestartButton, &QPushButton::clicked, this, &SimulationWindow::RestartClick);
    connect(BlockingCheck, &QCheckBox::clicked, this, &SimulationWindow::BlockingClick);
    connect(TimeLimitBox, &QSpinBox::editingFinished, this, &SimulationWindow::TimeLimitChange);
    connect(StackLimitBox, &QSpinBox::editingFinished, this, &SimulationWindow::StackLimitChange);
    connect(PlayButton, &QPushButton::clicked, this, &SimulationWindow::PlayClick);
    connect(PauseButton, &QPushButton::clicked, this, &SimulationWindow::PauseClick);
    connect(SpeedBox, &QComboBox::currentIndexChanged, this, &SimulationWindow::SpeedChange);
    connect(ExportPngButton, &QPushButton::clicked, this, &SimulationWindow::ExportPngClick);
    connect(ExportSvgButton, &QPushButton::clicked, this, &SimulationWindow::ExportSvgClick);
    connect(ExportCsvButton, &QPushButton::clicked, this, &SimulationWindow::ExportCsvClick);
    connect(PrintButton, &QPushButton::clicked, this, &SimulationWindow::PrintClick);
    connect(ExportPdfButton, &QPushButton::clicked, this, &SimulationWindow::ExportPdfClick);
    connect(CompareButton, &QPushButton::clicked, this, &SimulationWindow::CompareClick);
    // Where a single click also activates a row, ChooseEvent runs twice and the second call sets
    // the same state again. Setting the current row from ChooseEvent raises neither of these
    // signals, so it does not call itself back.
    connect(EventList, &QListView::clicked, this,
            [this](const QModelIndex& index) { ChooseEvent(index.row()); });
    connect(EventList, &QListView::activated, this,
            [this](const QModelIndex& index) { ChooseEvent(index.row()); });
    connect(Timeline, &TimelineView::TimeClicked, this, &SimulationWindow::TimeClick);
    // The motors and the floor take their time from the timeline's cursor. The code here therefore
    // moves the timeline with SetCursorTime and does not call their ShowAt itself.
    connect(Timeline, &TimelineView::CursorMoved, Motors, &MotorView::ShowAt);
    connect(Timeline, &TimelineView::CursorMoved, Floor, &FloorView::ShowAt);
    connect(FitFloorButton, &QPushButton::clicked, this, &SimulationWindow::FitFloorClick);
}

// The view holds the one copy of the geometry that is used here; FloorTitle reads it back from
// there for the exports.
void SimulationWindow::SetRobot(const RobotGeometry& robot) {
    Floor->SetRobot(robot);
}

void SimulationWindow::FitFloorClick() {
    Floor->Fit();
}

// Begins a run of `program` from a compilation that must have succeeded, since its image is
// dereferenced. The breakpoints are left as they are, so they hold for the new run too.
void SimulationWindow::Start(const ProgramSet& programs, Compilation compiled, int program) {
    // The old run's events point into the old origins: let go of them first.
    Timeline->SetEvents(nullptr, false);
    events_->SetEvents(nullptr, false);
    Motors->SetEvents(nullptr);
    Floor->SetEvents(nullptr);
    Floor->SetCompared(nullptr);
    // The simulator was made from compiled_ and origins_, so it goes before they are replaced.
    sim_.reset();
    compiled_ = std::move(compiled);
    // Built from compiled_ and not from the parameter, which has been moved from by now.
    origins_ = std::make_unique<ImageOrigins>(compiled_.starts, *compiled_.image, compiled_.sources,
                                              programs);
    program_ = program;
    outOfDate_ = false;
    listingLines_.clear();
    // Numbered from 1 and taken now for PrintTimelineOn, so that the pages list the program this
    // run was made from even when the listing has changed since.
    int n = 0;
    for (const item& it : programs.Items(program))
        listingLines_.push_back(ListingLine(++n, it));
    setWindowTitle(ui_texts::SimulationTitleOf(program));
    NewSimulator();
}

// Places the window beside the main one the first time it is shown. Later shows leave it where the
// user put it.
void SimulationWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_) return;
    placed_ = true;
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect frame = main ? main->frameGeometry() : QRect();
    // The frame's edges around the client area, as the window manager draws them.
    const QSize edges = frameGeometry().size() - geometry().size();
    if (!main) {
        const QRect place = PlaceBeside(screen->availableGeometry(), frame, size() + edges);
        // The places are worked out with the frame, while resize sets the area inside it and move
        // the frame's corner. With edges of 10 by 40, a place of 1010 by 600 gives an inside of
        // 1000 by 560.
        resize(place.size() - edges);
        move(place.topLeft());
        return;
    }
    // Beside the main window where the screen has room, else beside its listing, which the
    // replay lights, over the rest of it.
    const QRect kept = listing_.listingFrame ? listing_.listingFrame() : frame;
    const Arrangement place = ArrangeBeside(screen->availableGeometry(), frame, kept,
                                            size() + edges, minimumSizeHint() + edges);
    // The arrangement may shift the main window to make room; it is moved only when its place
    // changes.
    if (place.mainAt != frame.topLeft()) parentWidget()->window()->move(place.mainAt);
    resize(place.second.size() - edges);
    move(place.second.topLeft());
}

// Begins a new run of the same compilation with the options now on the controls. The run so far
// and any comparison are dropped.
void SimulationWindow::NewSimulator() {
    SimOptions options;
    options.blockingStepper = BlockingCheck->isChecked();
    options.timeLimitMs = TimeLimitBox->value();
    options.stackLimit = StackLimitBox->value();
    // Comes first, while the old simulator is still there for the timer and for ShowReason.
    PauseClick();
    Timeline->SetEvents(nullptr, false);
    events_->SetEvents(nullptr, false);
    Motors->SetEvents(nullptr);
    Floor->SetEvents(nullptr);
    // A comparison holds for the run it was made with.
    if (compared_) {
        // The floor and the second timeline point into the compared run's events, so they let go
        // of them before compared_ is reset.
        Floor->SetCompared(nullptr);
        CompareTimeline->SetEvents(nullptr, false);
        CompareTimeline->hide();
        compareBox_->hide();
        TimelineALabel->hide();
        CompareResult->hide();
        // A time of -1 stands for no mark, as in CompareRuns.
        Timeline->SetMarkTime(-1);
        compared_.reset();
    }
    sim_ = std::make_unique<Simulator>(*compiled_.image, compiled_.starts, *origins_, program_,
                                       options);
    // Caps the events held in memory; those beyond it are counted by Dropped(), which ShowReason
    // adds to its sentence.
    sim_->SetEventLimit(kEventLimit);
    Refresh(true);
}

// Brings the views up to date with sim_. `fresh` means that the run begins anew: the views start
// over and the clock goes to 0. Otherwise they go on with the grown events, the last one is chosen
// and the clock takes the run's time.
void SimulationWindow::Refresh(bool fresh) {
    if (!sim_) return;
    // Cleared on each call, so a pause at a breakpoint must be shown after Refresh:
    // ShowBreakpointPause sets it again.
    atBreak_ = false;
    const std::vector<SimEvent>& ev = sim_->Events();
    events_->SetEvents(&ev, !fresh);
    Timeline->SetEvents(&ev, !fresh);
    Motors->SetEvents(&ev);
    Floor->SetEvents(&ev);
    // While the replay plays, its time label says where the run is; the reason's word-wrapped
    // text, whose every change lays the window out again, waits for the pause or the stop.
    if (playing_ && !sim_->Stopped()) {
        // This puts the cursor at the last event's time; ReplayTick then moves it on to the
        // clock's time. Returning here also leaves replayMs_ to ReplayTick.
        if (!ev.empty() && !fresh) ChooseEvent(static_cast<int>(ev.size()) - 1);
        return;
    }
    ShowReason();
    if (fresh) {
        replayMs_ = 0;
        ReplayTime->setText(ui_texts::ReplayTime(0));
        Timeline->SetCursorTime(0);
    }
    if (!ev.empty() && !fresh) ChooseEvent(static_cast<int>(ev.size()) - 1);
    // A run ahead of the replay's clock ("Jusqu'à la fin", a step): the clock shows the run's
    // time.
    if (!fresh) {
        // A later Play goes on from here, so the time does not jump back to where the last replay
        // paused.
        replayMs_ = sim_->State().timeMs;
        ReplayTime->setText(ui_texts::ReplayTime(replayMs_));
    }
}

// Refresh lights the line of the last event, already run. Calling this afterwards lights the line
// that comes next instead.
void SimulationWindow::ShowStopLine() {
    // Where the run stands: the line of the instruction it stopped before.
    const int pc = sim_->State().pc;
    const int program = origins_->LineProgramAt(pc);
    const int line = origins_->LineAt(pc);
    if (!outOfDate_ && program >= 0 && line > 0 && listing_.showLine)
        listing_.showLine(program, line - 1);
}

// Needs a simulator. Says why a stopped run stopped, and otherwise the time and the line reached,
// or the bare offset where the code has no source line.
void SimulationWindow::ShowReason() {
    QString reason;
    if (sim_->Stopped()) {
        reason = FromCp1252(sim_->Stop().text);
    } else {
        const int pc = sim_->State().pc;
        const int program = origins_->LineProgramAt(pc);
        const int line = origins_->LineAt(pc);
        reason = program >= 0 && line > 0
                     ? ui_texts::RunningAtLine(sim_->State().timeMs, program, line)
                     : ui_texts::Running(sim_->State().timeMs,
                                         QString::fromStdString(sim_texts::Offset(pc)));
    }
    if (sim_->Dropped() > 0)
        reason += QLatin1Char(' ') +
                  ui_texts::EventsDropped(static_cast<qint64>(kEventLimit), sim_->Dropped());
    StopReason->setText(reason);
}

// Returns true when the run matches the programs, compiling and starting it again if need be. True
// does not promise a simulator, for nothing may have been started yet, so callers test sim_ as
// well. Afterwards sim_ may be another object with no events.
bool SimulationWindow::MakeCurrent() {
    if (!outOfDate_) return true;
    if (!listing_.programs) return false;
    const ProgramSet& programs = listing_.programs();
    const Report report = [this](const std::string& line) {
        if (listing_.report) listing_.report(line);
    };
    Compilation compiled = CompilePrograms(programs, report);
    if (!compiled.ok) {
        // The old run and its views stay as they are and outOfDate_ stays set, so the next button
        // pressed tries to compile again.
        StopReason->setText(ui_texts::RunOutOfDate() + QLatin1Char(' ') +
                            ui_texts::RunCompileFailed());
        return false;
    }
    Start(programs, std::move(compiled), program_);
    return true;
}

// The old run stays on show, since it has its own compilation. Further changes do nothing until
// MakeCurrent has started a new run.
void SimulationWindow::ProgramsChanged() {
    if (!sim_ || outOfDate_) return;
    // Before the text below, because pausing writes the usual reason into the same label.
    PauseClick();
    outOfDate_ = true;
    StopReason->setText(ui_texts::RunOutOfDate());
}

std::vector<int>
SimulationWindow::BreakOffsets(const std::vector<std::pair<int, int>>& extra) const {
    std::vector<std::pair<int, int>> wanted(breakpoints_.begin(), breakpoints_.end());
    wanted.insert(wanted.end(), extra.begin(), extra.end());
    const std::vector<SourceLine>& lines = compiled_.sources.Lines();
    std::vector<int> offsets;
    // Each wanted line, or the first line after it in its program that has code.
    for (const auto& [program, line] : wanted) {
        // The smallest line at or after the wanted one, with 0 for none found yet. Looking through
        // all the lines means that their order does not matter.
        int first = 0;
        for (const SourceLine& l : lines)
            if (l.program == program && l.line >= line && (first == 0 || l.line < first))
                first = l.line;
        for (const SourceLine& l : lines)
            if (first > 0 && l.program == program && l.line == first) offsets.push_back(l.offset);
    }
    return offsets;
}

void SimulationWindow::ShowBreakpointPause() {
    // Tells the next ReplayTick that the run already stands on a breakpoint. Refresh would clear
    // this and overwrite the sentence, so it has to come before this method.
    atBreak_ = true;
    ShowStopLine();
    const int pc = sim_->State().pc;
    StopReason->setText(ui_texts::AtBreakpoint(origins_->LineProgramAt(pc), origins_->LineAt(pc),
                                               sim_->State().timeMs));
}

void SimulationWindow::ToggleBreakpoint(int program, int line) {
    const auto key = std::make_pair(program, line);
    // erase returns 0 when the line had no breakpoint, and then it gets one. The offsets are
    // worked out anew at each tick and each run, so a change counts even during a replay.
    if (!breakpoints_.erase(key)) breakpoints_.insert(key);
    emit BreakpointsChanged();
}

bool SimulationWindow::HasBreakpoint(int program, int line) const {
    return breakpoints_.count({program, line}) != 0;
}

std::vector<std::pair<int, int>> SimulationWindow::Breakpoints() const {
    return {breakpoints_.begin(), breakpoints_.end()};
}

void SimulationWindow::ClearBreakpoints() {
    // No signal when there was nothing to clear.
    if (breakpoints_.empty()) return;
    breakpoints_.clear();
    emit BreakpointsChanged();
}

// The new clock may count from another moment. Both ends of the measure are therefore taken again,
// and a replay under way goes on from the time it shows. The clock must not be null.
void SimulationWindow::SetReplayClock(std::unique_ptr<ReplayClock> clock) {
    clock_ = std::move(clock);
    playWallMs_ = clock_->NowMs();
    playFromMs_ = replayMs_;
}

double SimulationWindow::Speed() const {
    // A combo box with nothing chosen has index -1, which the clamp turns into the first speed.
    const int i = std::clamp(SpeedBox->currentIndex(), 0, static_cast<int>(std::size(kSpeeds)) - 1);
    return kSpeeds[i];
}

// Starts the replay from the time reached, or from 0 when the run had stopped. From then on the
// robot's time is playFromMs_ plus the wall time since playWallMs_ multiplied by the speed.
void SimulationWindow::PlayClick() {
    // MakeCurrent goes first because it may put another simulator in sim_.
    if (!MakeCurrent() || !sim_ || playing_) return;
    if (sim_->Stopped()) {
        sim_->Restart();
        Refresh(true);
    }
    // From the last instruction's time, so that a wait stepped into is seen to pass.
    const auto& ev = sim_->Events();
    // With the clock at 300 ms and the last event at 500, the replay starts at 500.
    replayMs_ = ev.empty() ? 0 : std::max(replayMs_, ev.back().timeMs);
    playFromMs_ = replayMs_;
    playWallMs_ = clock_->NowMs();
    playing_ = true;
    // A page holds 5000 ms of wall time: 10000 ms of the robot's at speed 2, 2500 at speed 0.5.
    Timeline->FollowInPages(kReplayPageWallMs * Speed());
    PlayButton->setEnabled(false);
    PauseButton->setEnabled(true);
    replayTimer_->start();
}

// The other handlers call this too before they move the run themselves, so it does nothing when no
// replay is playing.
void SimulationWindow::PauseClick() {
    if (!playing_) return;
    playing_ = false;
    Timeline->FollowInPages(0);
    replayTimer_->stop();
    PlayButton->setEnabled(true);
    PauseButton->setEnabled(false);
    // Start has already dropped sim_ when it gets here through NewSimulator, and then there is
    // nothing to say.
    if (sim_) ShowReason();
}

void SimulationWindow::SpeedChange() {
    // When paused there is nothing to adjust, for PlayClick reads the speed itself.
    if (!playing_) return;
    // The time shown so far stays; from here on it runs at the new speed.
    playFromMs_ = replayMs_;
    // Without a new starting moment the new speed would count for the past too: one second played
    // at speed 1 would jump to 10 s when switched to 10.
    playWallMs_ = clock_->NowMs();
    Timeline->FollowInPages(kReplayPageWallMs * Speed());
}

// Runs the simulator up to the time the clock has reached, then shows that time. The target is
// worked out from the start of the replay rather than added up tick by tick, so a late tick
// catches up and no error builds.
void SimulationWindow::ReplayTick() {
    if (!playing_ || !sim_) return;
    const double elapsed = static_cast<double>(clock_->NowMs() - playWallMs_) * Speed();
    // From 200 ms, 150 ms of wall time at speed 0.5 give a target of 275.
    const std::int64_t target = playFromMs_ + static_cast<std::int64_t>(std::floor(elapsed));
    // Kept and dropped events together, so that progress is still seen when the vector has reached
    // its limit and grows no more.
    const std::size_t before = sim_->Events().size() + static_cast<std::size_t>(sim_->Dropped());
    const bool paused = sim_->RunUntil(target, BreakOffsets({}), atBreak_);
    // Left set while no event is made: a tick too early for the next instruction has not moved the
    // run off its breakpoint.
    if (sim_->Events().size() + static_cast<std::size_t>(sim_->Dropped()) != before)
        atBreak_ = false;
    const std::size_t after = sim_->Events().size() + static_cast<std::size_t>(sim_->Dropped());
    replayMs_ = target;
    // A pause falls before the target, so the clock goes back to where the run stands. A stopped
    // run likewise does not let the time go past its end.
    if (paused) replayMs_ = sim_->State().timeMs;
    if (sim_->Stopped()) replayMs_ = std::min(replayMs_, sim_->State().timeMs);
    // Only when something has run, which spares the views on idle ticks. It chooses the last event
    // and so moves the cursor to it; the next line puts the cursor on the clock's time, and must
    // come after.
    if (after != before) Refresh(false);
    Timeline->SetCursorTime(replayMs_);
    ReplayTime->setText(ui_texts::ReplayTime(replayMs_));
    if (paused) {
        // Pausing writes the usual reason, which the breakpoint's sentence then replaces; the
        // other way round it would be lost.
        PauseClick();
        ShowBreakpointPause();
    } else if (sim_->Stopped()) {
        PauseClick();
    } else {
        // The bottom line follows the clock while it plays.
        ShowReason();
    }
}

// Runs on until the program stops or reaches a breakpoint. The breakpoints count here as they do
// in a replay.
void SimulationWindow::RunToEndClick() {
    if (!MakeCurrent() || !sim_) return;
    PauseClick();
    const std::vector<int> offsets = BreakOffsets({});
    // Without breakpoints there is nowhere to pause, so the comma expression runs and yields
    // false.
    const bool paused = offsets.empty() ? (sim_->Run(), false) : sim_->RunTo(offsets);
    Refresh(false);
    if (paused) ShowBreakpointPause();
}

void SimulationWindow::StepClick() {
    if (!MakeCurrent() || !sim_) return;
    // So that the timer does not move the run on after the step.
    PauseClick();
    sim_->Step();
    Refresh(false);
}

// Runs to the line chosen in the listing, or to a breakpoint met on the way. With no line chosen
// the run stays where it is, though a replay has been paused.
void SimulationWindow::RunToLineClick() {
    if (!MakeCurrent() || !sim_ || !listing_.selectedLine) return;
    PauseClick();
    const auto chosen = listing_.selectedLine();
    if (!chosen) return;
    // The chosen line, or the first line after it that has code (a label has none).
    std::vector<int> offsets;
    // Every offset of the chosen line counts. When that line has no code, just the first later
    // entry found is taken.
    for (const SourceLine& l : compiled_.sources.Lines())
        if (l.program == chosen->first && l.line >= chosen->second &&
            (offsets.empty() || l.line == chosen->second))
            offsets.push_back(l.offset);
    if (offsets.empty()) {
        StopReason->setText(ui_texts::LineWithoutCode());
        return;
    }
    // The chosen line's offsets stay at the front and the breakpoints follow, so this count tells
    // the two apart after the run.
    const std::size_t chosenCount = offsets.size();
    std::vector<int> breaks = BreakOffsets({});
    offsets.insert(offsets.end(), breaks.begin(), breaks.end());
    const bool paused = sim_->RunTo(offsets);
    Refresh(false);
    // Paused at a breakpoint before the chosen line.
    const int pc = sim_->State().pc;
    // Looks for the pause among the chosen offsets alone. A breakpoint on the chosen line itself
    // thus counts as having reached the line.
    if (paused && std::find(offsets.begin(), offsets.begin() + static_cast<long>(chosenCount),
                            pc) == offsets.begin() + static_cast<long>(chosenCount))
        ShowBreakpointPause();
    else if (paused)
        // At the chosen line: it stays chosen, so that pressing again runs to its next pass.
        ShowStopLine();
}

// Begins the run again from 0 with the same simulator, so the options and a comparison stay. An
// out-of-date run is compiled again instead, and Start then begins the new one by itself.
void SimulationWindow::RestartClick() {
    if (outOfDate_) {
        MakeCurrent();
        return;
    }
    if (!sim_) return;
    PauseClick();
    sim_->Restart();
    Refresh(true);
}

// The options are given when a simulator is made, so a change of any of them means a new one.
void SimulationWindow::BlockingClick() {
    if (sim_) NewSimulator();
}

void SimulationWindow::TimeLimitChange() {
    // editingFinished also comes when the box merely loses the focus. Without the comparison,
    // leaving the box would throw the run away.
    if (sim_ && TimeLimitBox->value() != sim_->Options().timeLimitMs) NewSimulator();
}

void SimulationWindow::StackLimitChange() {
    if (sim_ && StackLimitBox->value() != sim_->Options().stackLimit) NewSimulator();
}

// Shows one event in the list, on the timeline and in the listing; the simulator does not move.
// Rows outside the events are ignored, so callers may pass the row of an invalid index, -1.
void SimulationWindow::ChooseEvent(int row) {
    if (!sim_ || row < 0 || row >= static_cast<int>(sim_->Events().size())) return;
    const SimEvent& e = sim_->Events()[static_cast<std::size_t>(row)];
    const QModelIndex index = events_->index(row);
    // A row just clicked is already the current one, and the list is not scrolled under the
    // pointer.
    if (EventList->currentIndex() != index) {
        EventList->setCurrentIndex(index);
        EventList->scrollTo(index);
    }
    Timeline->SetCursorTime(e.timeMs);
    // The lines of an out-of-date run may no longer be the listing's.
    if (!outOfDate_ && e.program >= 0 && e.line > 0 && listing_.showLine)
        listing_.showLine(e.program, e.line - 1);
}

void SimulationWindow::TimeClick(std::int64_t ms) {
    if (!sim_) return;
    const std::vector<SimEvent>& ev = sim_->Events();
    // The last event at or before the time clicked.
    const auto after = std::upper_bound(
        ev.begin(), ev.end(), ms, [](std::int64_t t, const SimEvent& e) { return t < e.timeMs; });
    // Before the first event there is nothing to choose, and the click is ignored. This covers an
    // empty run as well.
    if (after == ev.begin()) return;
    ChooseEvent(static_cast<int>(after - ev.begin()) - 1);
    // ChooseEvent has put the cursor at the event's own time. With events at 0 and 40, a click at
    // 55 chooses the second and leaves the cursor at 55.
    Timeline->SetCursorTime(ms);
}

// Asks where to save and returns nothing when no name is given; the folder remembered then stays
// as it was.
std::optional<QString> SimulationWindow::AskFile(const QString& title, const char* suffix,
                                                 const QString& filter) {
    // A name is offered: the program file's and the program's, in the folder last used (the
    // program file's at first).
    const QString programFile = listing_.programFile ? listing_.programFile() : QString();
    // Takes off the last suffix only: "robot.v2.pgm" gives "robot.v2".
    const QString base = programFile.isEmpty() ? QString() : QFileInfo(programFile).completeBaseName();
    QString folder = lastFolder_;
    if (folder.isEmpty() && !programFile.isEmpty()) folder = QFileInfo(programFile).absolutePath();
    const QString name =
        ui_texts::SimulationExportName(base, program_) + QLatin1Char('.') + QLatin1String(suffix);
    const QString start = folder.isEmpty() ? name : QDir(folder).filePath(name);
    const auto path = desktop_.SaveFileName(this, title, QLatin1String(suffix), filter, start);
    // CompareClick opens its dialog in this folder too, and sets it likewise.
    if (path) lastFolder_ = QFileInfo(*path).absolutePath();
    return path;
}

// Writes a finished export, refusing to put it over the open program file. Failures are shown
// here, so callers have nothing to check.
void SimulationWindow::WriteFile(const QString& path, const QByteArray& bytes) {
    const QString programFile = listing_.programFile ? listing_.programFile() : QString();
    if (!programFile.isEmpty() && SameFile(LocalPath(path), LocalPath(programFile))) {
        // The name goes in as the user gave it, never through the Windows-1252 text.
        const UserMessage m = OutputIsInputMessage("%1", InputKind::ProgramFile);
        desktop_.ShowError(this, FromCp1252(m.text).arg(path), FromCp1252(m.caption));
        return;
    }
    ReplacementFile file(LocalPath(path));
    // A file that did not open is not committed, and either failure shows the same message. The
    // length is passed along because a PNG holds zero bytes.
    if (!file.IsOpen() ||
        !file.Commit(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        desktop_.ShowError(this, ui_texts::ExportFailed(), ui_texts::ExportFailedCaption(),
                           FailureDetail(path, file.Error()));
}

// One title for the PNG, the SVG and the printed pages. Without a run it is the title of a run
// that is not blocking.
QString SimulationWindow::ExportTitle() const {
    const QString file = listing_.programFile ? listing_.programFile() : QString();
    return print_texts::TimelineTitle(file.isEmpty() ? QString() : QFileInfo(file).fileName(),
                                      program_, sim_ && sim_->Options().blockingStepper);
}

QString SimulationWindow::FloorTitle() const {
    const QString file = listing_.programFile ? listing_.programFile() : QString();
    return print_texts::FloorTitle(file.isEmpty() ? QString() : QFileInfo(file).fileName(),
                                   program_, FromCp1252(RobotWords(Floor->Robot())));
}

// Works from the views, so it needs no test for sim_. Both are painted fitted, with the whole run
// in the picture whatever the zoom on the screen.
void SimulationWindow::ExportPngClick() {
    const auto path = AskFile(ui_texts::PngTitle(), "png", ui_texts::PngFilter());
    if (!path) return;
    QImage image(kWholeExportSize, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&image);
        Timeline->Paint(p, QRect(QPoint(0, 0), kExportSize), ExportTitle(), true);
        Floor->Paint(p, QRectF(QPointF(0, kExportSize.height()), kFloorExportSize),
                     FloorTitle(), true);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded in memory first, so that WriteFile does all the checks on the file itself.
    image.save(&buffer, "PNG");
    WriteFile(*path, bytes);
}

void SimulationWindow::ExportSvgClick() {
    const auto path = AskFile(ui_texts::SvgTitle(), "svg", ui_texts::SvgFilter());
    if (!path) return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(kWholeExportSize);
    // The view box has the picture's own size, so the units drawn are the same pixels as in the
    // PNG.
    svg.setViewBox(QRect(QPoint(0, 0), kWholeExportSize));
    svg.setTitle(ExportTitle());
    {
        // The generator completes the document when painting ends, so the painter must be gone
        // before `bytes` is written out.
        QPainter p(&svg);
        Timeline->Paint(p, QRect(QPoint(0, 0), kExportSize), ExportTitle(), true);
        Floor->Paint(p, QRectF(QPointF(0, kExportSize.height()), kFloorExportSize),
                     FloorTitle(), true);
    }
    WriteFile(*path, bytes);
}

void SimulationWindow::ExportCsvClick() {
    if (!sim_) return;
    const auto path = AskFile(ui_texts::CsvTitle(), "csv", ui_texts::CsvFilter());
    if (!path) return;
    // Holds the events kept by the simulator; those dropped at the limit are not in it.
    const std::string csv = TimelineCsv(sim_->Events());
    WriteFile(*path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

// Prints on the default printer, or offers the PDF export when there is none.
void SimulationWindow::PrintClick() {
    if (!sim_) return;
    PauseClick();
    std::unique_ptr<QPrinter> printer = desktop_.DefaultPrinter();
    const auto show = [this](const UserMessage& m) {
        desktop_.ShowError(this, FromCp1252(m.text), FromCp1252(m.caption), FailureDetail(m));
    };
    if (!printer) {
        // The same pages as a PDF, offered.
        const UserMessage none = NoPrinterMessage();
        const int chosen = desktop_.Choose(
            this,
            FromCp1252(none.text) + QStringLiteral("\n\n") + ui_texts::NoPrinterTimelinePdfHint(),
            FromCp1252(none.caption), {ui_texts::ExportPdfButton(), ui_texts::CloseButton()}, 0,
            1);
        // 0 is the first button in the list above, the PDF one.
        if (chosen == 0) ExportPdfClick();
        return;
    }
    const Result printed = PrintTimelineOn(*printer);
    if (!printed.ok) show(printed.errors.front());
}

// Makes the pages for both the printer and the PDF, so that the two are alike. It needs a run:
// both callers test sim_ first. The document points into sim_ and the floor view, so it must not
// outlive this call.
Result SimulationWindow::PrintTimelineOn(QPrinter& printer) {
    TimelineDocument doc;
    doc.title = ExportTitle();
    doc.program = program_;
    doc.events = &sim_->Events();
    doc.listing = listingLines_;
    doc.floorTitle = FloorTitle();
    doc.floor = &Floor->Path();
    // Null when no run is compared.
    doc.comparedFloor = Floor->ComparedPath();
    return PrintTimeline(printer, doc);
}

void SimulationWindow::ExportPdfClick() {
    if (!sim_) return;
    PauseClick();
    const auto path = AskFile(ui_texts::TimelinePdfTitle(), "pdf", ui_texts::PdfFilter());
    if (!path) return;
    const QString programFile = listing_.programFile ? listing_.programFile() : QString();
    // The same refusal as in WriteFile, which this export does not go through: ExportToPdf is
    // given the path and the drawing is done on its printer.
    if (!programFile.isEmpty() && SameFile(LocalPath(*path), LocalPath(programFile))) {
        const UserMessage m = OutputIsInputMessage("%1", InputKind::ProgramFile);
        desktop_.ShowError(this, FromCp1252(m.text).arg(*path), FromCp1252(m.caption));
        return;
    }
    const Result written = ExportToPdf(LocalPath(*path), QPageLayout::Landscape,
                                       [this](QPrinter& printer) { return PrintTimelineOn(printer); });
    if (!written.ok) {
        const UserMessage& m = written.errors.front();
        desktop_.ShowError(this, FromCp1252(m.text), FromCp1252(m.caption), FailureDetail(m));
    }
}

// Loads another program file and compares its program of the same number with this run.
void SimulationWindow::CompareClick() {
    if (!MakeCurrent() || !sim_) return;
    PauseClick();
    const auto path = desktop_.OpenFileName(this, ui_texts::CompareTitle(), QStringLiteral("pgm"),
                                            ui_texts::CompareFilter(), lastFolder_);
    if (!path) return;
    lastFolder_ = QFileInfo(*path).absolutePath();
    // Loaded apart from compared_, so that a file which fails to load leaves an earlier comparison
    // as it was.
    auto run = std::make_unique<ComparedRun>();
    if (!run->Load(LocalPath(*path))) {
        // FileError carries a whole message with its caption; otherwise there is only a text,
        // shown under the dialog's title with the path as the detail.
        if (run->FileError()) {
            const UserMessage& m = *run->FileError();
            desktop_.ShowError(this, FromCp1252(m.text), FromCp1252(m.caption), FailureDetail(m));
        } else {
            desktop_.ShowError(this, FromCp1252(run->Error()), ui_texts::CompareTitle(), *path);
        }
        return;
    }
    compared_ = std::move(run);
    comparedPath_ = *path;
    CompareRuns();
}

// Runs both sides with the same program number, options and event limit, so that what differs
// comes from the programs themselves.
void SimulationWindow::CompareRuns() {
    if (!compared_ || !sim_) return;
    const SimOptions& options = sim_->Options();
    compared_->Run(program_, options, kEventLimit);
    // This run to its stop too, so that both timelines show the whole of what each does.
    if (!sim_->Stopped()) {
        sim_->Run();
        Refresh(false);
    }
    // The difference is looked for in behaviour recorded from the image, not in the events on
    // show, and so does not depend on how the user stepped through this run.
    const std::vector<BehaviourChange> mine =
        RecordBehaviour(*compiled_.image, compiled_.starts, *origins_, program_, options);
    const std::optional<BehaviourDifference> d =
        FirstDifference(program_, mine, compared_->Behaviour(program_, options));
    // Hands over the second run as a fresh one, not as a continuation of what the timeline showed
    // before.
    CompareTimeline->SetEvents(&compared_->Sim()->Events(), false);
    CompareTimeline->show();
    compareBox_->show();
    const QString programFile = listing_.programFile ? listing_.programFile() : QString();
    TimelineALabel->setText(ui_texts::ComparedTimelineName(
        QStringLiteral("A"),
        programFile.isEmpty() ? ui_texts::NoFileName() : QFileInfo(programFile).fileName()));
    TimelineBLabel->setText(
        ui_texts::ComparedTimelineName(QStringLiteral("B"), QFileInfo(comparedPath_).fileName()));
    TimelineALabel->show();
    TimelineBLabel->show();
    Floor->SetCompared(&compared_->Sim()->Events());
    // Both timelines get the mark at the same time: a first difference at 1200 ms is marked at
    // 1200 on each. With no difference, -1 takes an earlier mark away.
    const std::int64_t mark = d ? d->timeMs : -1;
    Timeline->SetMarkTime(mark);
    CompareTimeline->SetMarkTime(mark);
    CompareResult->setText(FromCp1252(d ? d->text : sim_texts::SameBehaviour(program_)));
    CompareResult->show();
}

} // namespace zunavrex
