/*
 * Runs a compiled program in a Simulator and shows its events in a list and on a timeline. Start
 * keeps the compile and its origins, NewSimulator builds a run from the controls, and the run
 * commands end in Refresh, which hands the event vector to both views. A choice in the list or a
 * click on the plot goes through ChooseEvent, which moves the list, the cursor and the main
 * listing together. The views hold pointers into the simulator's events, so they must let go
 * before sim_ is replaced. The exports build their bytes in memory and leave the disk to
 * WriteFile.
 */
#include "ui/simulation_window.h"

#include "posix/replacement_file.h"
#include "sim/sim_texts.h"
#include "sim/timeline_export.h"
#include "ui/event_list_model.h"
#include "ui/text_edge.h"
#include "ui/timeline_view.h"
#include "ui/ui_texts.h"

#include <QBuffer>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace zunavrex {

namespace {

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// The size of an exported picture: wide enough to read a minute of robot time.
constexpr QSize kExportSize(1600, 420);

} // namespace

// The desktop is kept by reference and must outlive the window. Qt::Window makes this a window of
// its own even when it has a parent.
SimulationWindow::SimulationWindow(Desktop& desktop, Listing listing, QWidget* parent)
    : QWidget(parent, Qt::Window), desktop_(desktop), listing_(std::move(listing)) {
    setObjectName(QStringLiteral("SimulationWindow"));
    setWindowTitle(ui_texts::SimulationTitle());
    // Closing the editor ends the application even while this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    BuildControls();
    resize(1100, 520);
}

// Members go in reverse order of declaration: sim_, then origins_, then compiled_, so that what
// was built on top goes first.
SimulationWindow::~SimulationWindow() = default;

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
    // The box starts at the simulator's own default limit; the signals are connected further down,
    // so setting it here starts nothing.
    TimeLimitBox->setValue(static_cast<int>(SimOptions{}.timeLimitMs));
    TimeLimitBox->setSuffix(ui_texts::MsSuffix());
    TimeLimitBox->setAccelerated(true);
    auto* limitLabel = new QLabel(ui_texts::TimeLimitLabel(), this);
    limitLabel->setBuddy(TimeLimitBox);
    ExportPngButton = Button(this, "ExportPngButton", ui_texts::PngButton());
    ExportSvgButton = Button(this, "ExportSvgButton", ui_texts::SvgButton());
    ExportCsvButton = Button(this, "ExportCsvButton", ui_texts::CsvButton());

    auto* controls = new QHBoxLayout;
    // The list's type is spelled out because the pointers are of different widget classes.
    for (QWidget* w :
         std::initializer_list<QWidget*>{RunToEndButton, StepButton, RunToLineButton, RestartButton,
                                         BlockingCheck, limitLabel, TimeLimitBox})
        controls->addWidget(w);
    controls->addStretch();
    controls->addWidget(new QLabel(ui_texts::ExportLabel(), this));
    controls->addWidget(ExportPngButton);
    controls->addWidget(ExportSvgButton);
    controls->addWidget(ExportCsvButton);

    Timeline = new TimelineView(this);
    events_ = new EventListModel(this);
    EventList = new QListView(this);
    EventList->setObjectName(QStringLiteral("EventList"));
    EventList->setModel(events_);
    // Lets the list measure one row instead of each of what may be millions.
    EventList->setUniformItemSizes(true);
    EventList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(Timeline);
    split->addWidget(EventList);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    StopReason = new QLabel(this);
    StopReason->setObjectName(QStringLiteral("StopReason"));
    StopReason->setWordWrap(true);
    StopReason->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Legend = new QLabel(this);
    Legend->setObjectName(QStringLiteral("Legend"));
    Legend->setText(ui_texts::TimelineLegend());

    auto* main = new QVBoxLayout(this);
    main->addLayout(controls);
    main->addWidget(split, 1);
    main->addWidget(StopReason);
    main->addWidget(Legend);

    connect(RunToEndButton, &QPushButton::clicked, this, &SimulationWindow::RunToEndClick);
    connect(StepButton, &QPushButton::clicked, this, &SimulationWindow::StepClick);
    connect(RunToLineButton, &QPushButton::clicked, this, &SimulationWindow::RunToLineClick);
    connect(RestartButton, &QPushButton::clicked, this, &SimulationWindow::RestartClick);
    // clicked comes from the user's action and not from setChecked, so setting the box in code
    // would not restart the run.
    connect(BlockingCheck, &QCheckBox::clicked, this, &SimulationWindow::BlockingClick);
    // Sent on Return or when the box loses focus, not for each digit: typing 5000 does not restart
    // the run at 5, 50 and 500.
    connect(TimeLimitBox, &QSpinBox::editingFinished, this, &SimulationWindow::TimeLimitChange);
    connect(ExportPngButton, &QPushButton::clicked, this, &SimulationWindow::ExportPngClick);
    connect(ExportSvgButton, &QPushButton::clicked, this, &SimulationWindow::ExportSvgClick);
    connect(ExportCsvButton, &QPushButton::clicked, this, &SimulationWindow::ExportCsvClick);
    connect(EventList, &QListView::clicked, this,
            [this](const QModelIndex& index) { ChooseEvent(index.row()); });
    // Covers the keyboard. Where a mouse click also activates, ChooseEvent runs twice for the same
    // row and ends in the same state.
    connect(EventList, &QListView::activated, this,
            [this](const QModelIndex& index) { ChooseEvent(index.row()); });
    connect(Timeline, &TimelineView::TimeClicked, this, &SimulationWindow::TimeClick);
}

void SimulationWindow::Start(const ProgramSet& programs, Compilation compiled, int program) {
    // The old run's events point into the old origins: let go of them first.
    Timeline->SetEvents(nullptr, false);
    events_->SetEvents(nullptr, false);
    // The simulator was built over the old image and origins, so it goes before either is
    // replaced.
    sim_.reset();
    compiled_ = std::move(compiled);
    // Built from the member, since the parameter has just been moved from.
    origins_ = std::make_unique<ImageOrigins>(compiled_.starts, *compiled_.image, compiled_.sources,
                                              programs);
    program_ = program;
    setWindowTitle(ui_texts::SimulationTitleOf(program));
    NewSimulator();
}

void SimulationWindow::NewSimulator() {
    SimOptions options;
    options.blockingStepper = BlockingCheck->isChecked();
    options.timeLimitMs = TimeLimitBox->value();
    // Assigning sim_ below destroys the old simulator and the events both views point to.
    Timeline->SetEvents(nullptr, false);
    events_->SetEvents(nullptr, false);
    sim_ = std::make_unique<Simulator>(*compiled_.image, compiled_.starts, *origins_, program_,
                                       options);
    Refresh(true);
}

void SimulationWindow::Refresh(bool fresh) {
    if (!sim_) return;
    const std::vector<SimEvent>& ev = sim_->Events();
    // Handed over again after each command because the vector may have grown. A fresh run passes
    // false for keepView, which gives up the old zoom.
    events_->SetEvents(&ev, !fresh);
    Timeline->SetEvents(&ev, !fresh);
    if (sim_->Stopped()) {
        StopReason->setText(FromCp1252(sim_->Stop().text));
    } else {
        StopReason->setText(ui_texts::Running(
            sim_->State().timeMs, QString::fromStdString(sim_texts::Offset(sim_->State().pc))));
    }
    // After a command the newest event is chosen, so the cursor and the listing follow the run. A
    // fresh run leaves the listing where it was.
    if (!ev.empty() && !fresh) ChooseEvent(static_cast<int>(ev.size()) - 1);
}

void SimulationWindow::RunToEndClick() {
    if (!sim_) return;
    sim_->Run();
    Refresh(false);
}

void SimulationWindow::StepClick() {
    if (!sim_) return;
    sim_->Step();
    Refresh(false);
}

void SimulationWindow::RunToLineClick() {
    // Without a run, a callback or a selected program line, the command does nothing.
    if (!sim_ || !listing_.selectedLine) return;
    const auto chosen = listing_.selectedLine();
    if (!chosen) return;
    // The chosen line, or the first line after it that has code (a label has none).
    std::vector<int> offsets;
    for (const SourceLine& l : compiled_.sources.Lines())
        if (l.program == chosen->first && l.line >= chosen->second &&
            (offsets.empty() || l.line == chosen->second))
            offsets.push_back(l.offset);
    if (offsets.empty()) {
        StopReason->setText(ui_texts::LineWithoutCode());
        return;
    }
    sim_->RunTo(offsets);
    Refresh(false);
}

void SimulationWindow::RestartClick() {
    if (!sim_) return;
    // The same simulator goes back to the start, so its options stay; changed options need
    // NewSimulator.
    sim_->Restart();
    Refresh(true);
}

void SimulationWindow::BlockingClick() {
    if (sim_) NewSimulator();
}

void SimulationWindow::TimeLimitChange() {
    // The signal also comes when the value was left alone; without the comparison, merely leaving
    // the box would throw the run away.
    if (sim_ && TimeLimitBox->value() != sim_->Options().timeLimitMs) NewSimulator();
}

void SimulationWindow::ChooseEvent(int row) {
    if (!sim_ || row < 0 || row >= static_cast<int>(sim_->Events().size())) return;
    const SimEvent& e = sim_->Events()[static_cast<std::size_t>(row)];
    const QModelIndex index = events_->index(row);
    // A row that is already current is not scrolled to again, so a click in the list does not
    // shift it.
    if (EventList->currentIndex() != index) {
        EventList->setCurrentIndex(index);
        EventList->scrollTo(index);
    }
    Timeline->SetCursorTime(e.timeMs);
    if (e.program >= 0 && e.line > 0 && listing_.showLine) listing_.showLine(e.program, e.line - 1);
}

void SimulationWindow::TimeClick(std::int64_t ms) {
    if (!sim_) return;
    const std::vector<SimEvent>& ev = sim_->Events();
    // The last event at or before the time clicked.
    const auto after = std::upper_bound(
        ev.begin(), ev.end(), ms, [](std::int64_t t, const SimEvent& e) { return t < e.timeMs; });
    if (after == ev.begin()) return;
    ChooseEvent(static_cast<int>(after - ev.begin()) - 1);
    // ChooseEvent put the cursor on the event's time; this returns it to the moment clicked, such
    // as 7 when the event was at 5.
    Timeline->SetCursorTime(ms);
}

std::optional<QString> SimulationWindow::AskFile(const QString& title, const char* suffix,
                                                 const QString& filter) {
    return desktop_.SaveFileName(this, title, QLatin1String(suffix), filter, QString());
}

void SimulationWindow::WriteFile(const QString& path, const QByteArray& bytes) {
    ReplacementFile file(LocalPath(path));
    // Commit is not tried on a file that failed to open; both failures end in the same message,
    // with the detail taken from file.Error().
    if (!file.IsOpen() ||
        !file.Commit(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        desktop_.ShowError(this, ui_texts::ExportFailed(), ui_texts::ExportFailedCaption(),
                           FailureDetail(path, file.Error()));
}

void SimulationWindow::ExportPngClick() {
    const auto path = AskFile(ui_texts::PngTitle(), "png", ui_texts::PngFilter());
    if (!path) return;
    // A new QImage has undefined pixels; Paint fills the whole area with white first.
    QImage image(kExportSize, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is encoded. The picture shows the view
        // as now zoomed, not necessarily the whole run.
        QPainter p(&image);
        Timeline->Paint(p, QRect(QPoint(0, 0), kExportSize));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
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
    svg.setSize(kExportSize);
    svg.setViewBox(QRect(QPoint(0, 0), kExportSize));
    svg.setTitle(windowTitle());
    {
        // The generator completes the document when the painter ends, so the block must close
        // before the bytes are written.
        QPainter p(&svg);
        Timeline->Paint(p, QRect(QPoint(0, 0), kExportSize));
    }
    WriteFile(*path, bytes);
}

void SimulationWindow::ExportCsvClick() {
    if (!sim_) return;
    const auto path = AskFile(ui_texts::CsvTitle(), "csv", ui_texts::CsvFilter());
    if (!path) return;
    // Takes the whole run, whatever part the timeline shows.
    const std::string csv = TimelineCsv(sim_->Events());
    WriteFile(*path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

} // namespace zunavrex
