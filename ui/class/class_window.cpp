/*
 * Grades a folder's .pgm files on a worker thread and shows the result in a sortable table that
 * can be exported or printed. A change in the fields, the robot or the watched files starts a
 * short timer; when it ends, StartGrading copies the inputs and launches the worker, and
 * GradingFinished takes the outcome back on the window's thread. One grading runs at a time:
 * running_ tells that one is under way, and again_ that another must follow it. The outcome shown
 * stays in shown_ for the export and the printout.
 */
#include "ui/class/class_window.h"

#include "editor/text_edge.h"
#include "grade/grade_report.h"
#include "grade/grade_texts.h"
#include "model/texts.h"
#include "posix/folder_files.h"
#include "posix/replacement_file.h"
#include "print/pdf_export.h"
#include "print/grade_printout.h"
#include "ui/class/class_texts.h"
#include "ui/desktop/desktop.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <thread>

namespace zunavrex {

// What a grading on the worker thread shares with the window: the stop asked and how far it
// got. Nothing else is shared.
struct ClassWindow::Job {
    StopFlag stop{false};
    std::atomic<std::size_t> done{0};
    // Stays 0 until the worker has listed the files; with a maximum of 0 the progress bar shows
    // itself busy instead of showing a share done.
    std::atomic<std::size_t> total{0};
};

// Filled by the worker alone and handed over through the future once complete, so it needs no
// lock.
struct ClassWindow::Outcome {
    GradeSetup setup;
    std::optional<UserMessage> error; // the reference or the expectations at fault
    std::vector<std::string> files;
    std::vector<FileGrade> grades;
    bool stopped = false;
};

namespace {

// The settings' key of a folder's choices: the folder's bytes in hexadecimal, so that no
// character of a path acts as a group separator.
QString FolderKey(const QString& folder, const char* what) {
    return QStringLiteral("Classes/%1/%2")
        .arg(QString::fromLatin1(QDir::cleanPath(folder).toUtf8().toHex()), QLatin1String(what));
}

// "/c/a.pgm" gives "a.pgm"; a path without a slash comes back whole.
std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A field that is empty or holds only blanks counts as not given, which is not the same as an
// empty path.
std::optional<std::string> Given(const QString& field) {
    const QString text = field.trimmed();
    if (text.isEmpty()) return std::nullopt;
    return LocalPath(text);
}

} // namespace

ClassWindow::ClassWindow(Desktop& desktop, QWidget* parent)
    : QWidget(parent, Qt::Window), desktop_(desktop) {
    setObjectName(QStringLiteral("ClassWindow"));
    setWindowTitle(class_texts::WindowTitle(QString()));
    BuildControls();
    // Each start sets the 150 ms going again, so a burst of file changes leads to one grading,
    // after the last of them.
    settle_.setSingleShot(true);
    settle_.setInterval(150);
    // A grading that ends within a second shows no progress at all, which avoids a flicker at each
    // small change.
    progressDelay_.setSingleShot(true);
    progressDelay_.setInterval(1000);
    progressPoll_.setInterval(100);
    connect(&settle_, &QTimer::timeout, this, &ClassWindow::StartGrading);
    connect(&progressDelay_, &QTimer::timeout, this, &ClassWindow::ShowProgress);
    connect(&progressPoll_, &QTimer::timeout, this, [this] {
        // There is no job before the first grading.
        if (!job_) return;
        progress_->setMaximum(static_cast<int>(job_->total.load()));
        progress_->setValue(static_cast<int>(job_->done.load()));
    });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ClassWindow::ScheduleGrading);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ClassWindow::ScheduleGrading);
    // The watcher signals in the window's thread, so GradingFinished may touch the widgets.
    connect(&future_, &QFutureWatcher<std::shared_ptr<Outcome>>::finished, this,
            &ClassWindow::GradingFinished);
    resize(900, 500);
}

ClassWindow::~ClassWindow() {
    // The stop comes before the wait, otherwise closing the window could last as long as the whole
    // grading.
    if (job_) job_->stop = true;
    future_.waitForFinished();
}

void ClassWindow::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    // Builds one row and sets the two member pointers it receives by reference, so both fields get
    // the same wiring. The button's object name comes from the field's: "Reference" gives
    // "ReferenceBrowse".
    const auto field = [&](int row, const QString& caption, const QString& name,
                           const QString& browseName, QLineEdit*& edit, QPushButton*& browse) {
        auto* label = new QLabel(caption, this);
        edit = new QLineEdit(this);
        edit->setObjectName(name);
        // "&Référence :" becomes "Référence".
        edit->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QStringLiteral(" :")));
        label->setBuddy(edit);
        browse = new QPushButton(class_texts::Browse(), this);
        browse->setObjectName(name + QStringLiteral("Browse"));
        browse->setAccessibleName(browseName);
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
        fields->addWidget(browse, row, 2);
        // Sent on Enter or when the field loses the focus, not at each key. Setting the text from
        // code does not send it, so the browse methods call FieldsChanged themselves.
        connect(edit, &QLineEdit::editingFinished, this, &ClassWindow::FieldsChanged);
    };
    field(0, class_texts::ReferenceLabel(), QStringLiteral("Reference"),
          class_texts::BrowseReferenceName(), reference_, browseReference_);
    field(1, class_texts::ExpectationsLabel(), QStringLiteral("Expectations"),
          class_texts::BrowseExpectationsName(), expectations_, browseExpectations_);
    connect(browseReference_, &QPushButton::clicked, this, &ClassWindow::BrowseReference);
    connect(browseExpectations_, &QPushButton::clicked, this, &ClassWindow::BrowseExpectations);
    layout->addLayout(fields);

    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(&model_);
    // Sorting compares the model's SortRole values, not the texts shown.
    proxy_->setSortRole(ClassTableModel::SortRole);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("ClassTable"));
    table_->setAccessibleName(class_texts::TableName());
    table_->setAccessibleDescription(class_texts::TableDescription());
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(ClassTableModel::File, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons below it; the arrows move within it.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    connect(table_, &QTableView::activated, this, [this](const QModelIndex& index) {
        // Once sorted, a row on screen is not the entry of the same number; without the mapping
        // another file would open.
        const QModelIndex source = proxy_->mapToSource(index);
        if (!source.isValid()) return;
        emit OpenRequested(model_.Entries()[static_cast<std::size_t>(source.row())].path);
    });
    layout->addWidget(table_, 1);

    auto* bottom = new QHBoxLayout;
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("Summary"));
    // No name of its own: an assistive tool reads what it says, and hears it change.
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setAccessibleName(class_texts::ProgressName());
    // Shown with the cancel button by ShowProgress, and hidden again by GradingFinished.
    progress_->hide();
    cancel_ = new QPushButton(class_texts::Cancel(), this);
    cancel_->setObjectName(QStringLiteral("Cancel"));
    cancel_->setAccessibleName(class_texts::Cancel());
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, &ClassWindow::CancelGrading);
    export_ = new QPushButton(class_texts::Export(), this);
    export_->setObjectName(QStringLiteral("Export"));
    export_->setAccessibleName(QString(class_texts::Export()).remove(QLatin1Char('&')));
    connect(export_, &QPushButton::clicked, this, &ClassWindow::ExportClick);
    print_ = new QPushButton(class_texts::Print(), this);
    print_->setObjectName(QStringLiteral("Print"));
    print_->setAccessibleName(QString(class_texts::Print()).remove(QLatin1Char('&')));
    connect(print_, &QPushButton::clicked, this, &ClassWindow::PrintClick);
    bottom->addWidget(summary_, 1);
    bottom->addWidget(progress_);
    bottom->addWidget(cancel_);
    bottom->addWidget(export_);
    bottom->addWidget(print_);
    layout->addLayout(bottom);
}

// The settings may be null: the fields then start empty and nothing is saved. The pointer is kept
// for FieldsChanged and not owned, so the settings must outlive their use here. The fields are
// filled before StartGrading, which reads them.
void ClassWindow::OpenFolder(const QString& folder, QSettings* settings) {
    settings_ = settings;
    folder_ = QDir::cleanPath(folder);
    setWindowTitle(class_texts::WindowTitle(QDir::toNativeSeparators(folder_)));
    reference_->setText(settings_ ? settings_->value(FolderKey(folder_, "reference")).toString()
                                  : QString());
    expectations_->setText(
        settings_ ? settings_->value(FolderKey(folder_, "expectations")).toString() : QString());
    // The last folder's rows and outcome go at once, so that they cannot be exported or printed
    // under the new folder's name.
    model_.SetEntries({}, {});
    shown_.reset();
    // Starts without the settling delay. If a grading of the former folder still runs, this stops
    // it and the new folder follows.
    StartGrading();
}

void ClassWindow::SetRobot(const RobotGeometry& robot) {
    // The same geometry again would give the same grades.
    if (robot == robot_) return;
    robot_ = robot;
    ScheduleGrading();
}

// True from the first change until its outcome is in, including the settling delay and a restart
// still to come.
bool ClassWindow::Busy() const {
    return settle_.isActive() || running_ || again_;
}

void ClassWindow::BrowseReference() {
    // The dialog starts from the present choice, or from the folder when there is none.
    const QString start = reference_->text().isEmpty() ? folder_ : reference_->text();
    const std::optional<QString> path =
        desktop_.OpenFileName(this, class_texts::ChooseReferenceTitle(), QStringLiteral("pgm"),
                              class_texts::ReferenceFilter(), start);
    if (!path) return;
    reference_->setText(*path);
    FieldsChanged();
}

void ClassWindow::BrowseExpectations() {
    const QString start = expectations_->text().isEmpty() ? folder_ : expectations_->text();
    const std::optional<QString> path =
        desktop_.OpenFileName(this, class_texts::ChooseExpectationsTitle(), QStringLiteral("txt"),
                              class_texts::ExpectationsFilter(), start);
    if (!path) return;
    expectations_->setText(*path);
    FieldsChanged();
}

// An emptied field is saved too, so a choice once removed does not come back when the folder is
// opened again.
void ClassWindow::FieldsChanged() {
    if (settings_ && !folder_.isEmpty()) {
        settings_->setValue(FolderKey(folder_, "reference"), reference_->text().trimmed());
        settings_->setValue(FolderKey(folder_, "expectations"), expectations_->text().trimmed());
    }
    ScheduleGrading();
}

void ClassWindow::ScheduleGrading() {
    if (folder_.isEmpty()) return;
    // Starting a timer that is already running begins its delay afresh.
    settle_.start();
}

// Takes all inputs from the widgets and members here, on the window's thread. The worker gets
// copies and a share in the job, so a later edit of the fields cannot alter a grading under way.
void ClassWindow::StartGrading() {
    if (folder_.isEmpty()) return;
    if (running_) {
        // The one running stops; the folder is graded again once it has.
        job_->stop = true;
        // GradingFinished sees this and calls StartGrading again, which then reads the latest
        // inputs.
        again_ = true;
        return;
    }
    running_ = true;
    job_ = std::make_shared<Job>();
    const std::shared_ptr<Job> job = job_;
    const std::string folder = LocalPath(folder_);
    const std::optional<std::string> reference = Given(reference_->text());
    const std::optional<std::string> expectations = Given(expectations_->text());
    const std::function<void(const StopFlag&)> hold = hold_;
    GradeOptions options;
    options.robot = robot_;
    future_.setFuture(QtConcurrent::run([job, folder, reference, expectations, hold, options] {
        auto outcome = std::make_shared<Outcome>();
        // When set, this runs on the worker before any file is read, with the stop flag so that it
        // can give way to a cancel.
        if (hold) hold(job->stop);
        if (reference || expectations)
            outcome->error = PrepareGrading(outcome->setup, reference, expectations, options);
        // An error may leave the setup partly filled, so the grading goes on with an empty one and
        // the error is kept for the summary.
        if (outcome->error || (!reference && !expectations)) {
            // The files are still listed with their counts, nothing graded.
            const std::optional<UserMessage> error = outcome->error;
            outcome->setup = GradeSetup();
            outcome->error = error;
        }
        int listError = 0;
        outcome->files = FilesWithExtension(folder, ".pgm", listError).value_or(std::vector<std::string>{});
        // Set before the grading begins, so that the progress bar has its maximum when the first
        // file is done.
        job->total = outcome->files.size();
        // hardware_concurrency may return 0 when the number is unknown, hence the minimum of one
        // thread.
        outcome->grades = GradeFiles(outcome->setup, outcome->files,
                                     std::max(1u, std::thread::hardware_concurrency()), &job->stop,
                                     [&job](std::size_t done) { job->done = done; });
        // Fewer grades than files means that the grading was cut short. A stop that comes after
        // the last grade leaves the sizes equal, and the outcome is kept.
        outcome->stopped = outcome->grades.size() != outcome->files.size();
        return outcome;
    }));
    progressDelay_.start();
}

void ClassWindow::GradingFinished() {
    // Cleared before anything else: with it still set, the StartGrading below would only ask for
    // another round and launch nothing.
    running_ = false;
    progressDelay_.stop();
    progressPoll_.stop();
    progress_->hide();
    cancel_->hide();
    const std::shared_ptr<Outcome> outcome = future_.result();
    // A newer request makes this outcome stale, so it is dropped without being shown.
    if (again_) {
        again_ = false;
        StartGrading();
        return;
    }
    // Done before the test for a stop, so that after a cancelled grading a change in the folder
    // still starts a new one.
    Watch();
    // The table and shown_ keep the last complete outcome, which can still be exported.
    if (!outcome || outcome->stopped) {
        summary_->setText(class_texts::Cancelled());
        return;
    }
    std::vector<ClassEntry> entries;
    for (const FileGrade& g : outcome->grades) {
        const QString path = QString::fromStdString(g.file);
        const QFileInfo info(path);
        entries.push_back({path, info.fileName(), info.lastModified(), g});
    }
    // The graded programs set the columns and go in with the rows, so the table does not mix two
    // gradings.
    model_.SetEntries(outcome->setup.graded, std::move(entries));
    std::size_t conforming = 0;
    for (const FileGrade& g : outcome->grades)
        conforming += g.Conforms();
    // A faulty reference or expectations file is told in place of the count of conforming files;
    // the rows above are filled all the same.
    summary_->setText(outcome->error ? TextNaming(outcome->error->text, outcome->error->file) +
                                           QStringLiteral(" : ") + FromCp1252(outcome->error->cause)
                                     : FromCp1252(grade_texts::Summary(conforming, outcome->grades.size())));
    // Holding the outcome keeps its setup and grades alive for ExportClick and PrintClick, which
    // do nothing without one.
    shown_ = outcome;
    ++gradings_;
    emit Graded();
}

void ClassWindow::CancelGrading() {
    if (job_) job_->stop = true;
    // Without this, a restart already asked for would begin as soon as the cancelled grading
    // ended. The summary changes later, when the worker has stopped.
    again_ = false;
}

void ClassWindow::ShowProgress() {
    if (!running_) return;
    summary_->setText(class_texts::Grading());
    progress_->show();
    cancel_->show();
    // Polling begins only with the bar in view, so short gradings do without it.
    progressPoll_.start();
}

void ClassWindow::Watch() {
    // A file replaced whole (as a safe save does) leaves the watch on the old one: the folder,
    // its files, the reference and the expectations are watched afresh after every grading.
    const QStringList watched = watcher_.files() + watcher_.directories();
    // Qt warns when asked to remove an empty list.
    if (!watched.isEmpty()) watcher_.removePaths(watched);
    QStringList paths{folder_};
    for (const ClassEntry& e : model_.Entries())
        paths << e.path;
    int error = 0;
    // The folder is listed again so that files which appeared during the grading, and are not in
    // the table yet, are watched as well.
    for (const std::string& f : FilesWithExtension(LocalPath(folder_), ".pgm", error)
                                    .value_or(std::vector<std::string>{}))
        paths << QString::fromStdString(f);
    // A path that does not exist cannot be watched, and an empty field fails the same test.
    for (const QLineEdit* edit : {reference_, expectations_})
        if (QFileInfo::exists(edit->text().trimmed())) paths << edit->text().trimmed();
    // Files in the table come up again in the listing, and the reference may itself be in the
    // folder.
    paths.removeDuplicates();
    watcher_.addPaths(paths);
}

void ClassWindow::ShowFailure(const UserMessage& message) {
    desktop_.ShowError(this, TextNaming(message.text, message.file), FromCp1252(message.caption),
                       FailureDetail(message));
}

void ClassWindow::ExportClick() {
    if (!shown_) return;
    const std::optional<QString> path =
        desktop_.SaveFileName(this, class_texts::ExportTitle(), QStringLiteral("csv"),
                              class_texts::CsvFilter(), QDir(folder_).filePath(QStringLiteral("bilan.csv")));
    if (!path) return;
    ReplacementFile file(LocalPath(*path));
    // Kept apart from the commit's result, to tell a file that could not be created from one that
    // could not be written.
    const bool opened = file.IsOpen();
    if (opened && file.Commit(GradeCsv(shown_->grades, BaseName))) {
        summary_->setText(class_texts::Exported(QFileInfo(*path).fileName()));
        return;
    }
    UserMessage m = opened ? SaveWriteFailedMessage() : SaveCannotCreateMessage();
    m.file = LocalPath(*path);
    // An error number of 0 says nothing, so the message then keeps the cause it came with.
    if (file.Error() != 0) m.cause = FileCause(file.Error());
    ShowFailure(m);
}

// The choice is a position in the list offered: 0 prints, 1 writes a PDF file, 2 gives up. When
// there is no printer the question is skipped and 1 stands.
void ClassWindow::PrintClick() {
    if (!shown_) return;
    GradeDocument doc;
    doc.setup = &shown_->setup;
    doc.grades = &shown_->grades;
    doc.name = BaseName;
    std::unique_ptr<QPrinter> printer = desktop_.DefaultPrinter();
    int choice = 1; // without a printer, into a PDF file
    if (printer) {
        choice = desktop_.Choose(this, class_texts::PrintQuestion(), class_texts::PrintTitle(),
                                 {class_texts::PrinterChoice(), class_texts::PdfChoice(),
                                  class_texts::CancelChoice()},
                                 0, 2);
        if (choice == 2) return;
    }
    if (choice == 0) {
        const Result printed = PrintGradeReport(*printer, doc);
        if (!printed.ok) ShowFailure(printed.errors.front());
        else summary_->setText(class_texts::Printed());
        return;
    }
    const std::optional<QString> path =
        desktop_.SaveFileName(this, class_texts::PdfTitle(), QStringLiteral("pdf"),
                              class_texts::PdfFilter(), QDir(folder_).filePath(QStringLiteral("bilan.pdf")));
    if (!path) return;
    const std::string pdf = LocalPath(*path);
    // The PDF file is drawn by the same function as the paper printout, so a change to the report
    // reaches both.
    const PdfOutcome outcome = WritePdf(pdf, QPageLayout::Portrait, [&doc](QPrinter& p) {
        return PrintGradeReport(p, doc);
    });
    if (outcome.ok()) {
        summary_->setText(class_texts::Exported(QFileInfo(*path).fileName()));
        return;
    }
    // The step that failed picks the message: a failed drawing brings its own, the others use
    // those of an ordinary save. The file and the cause are then set in all three cases.
    UserMessage m = outcome.failed == PdfOutcome::Step::Create ? SaveCannotCreateMessage()
                    : outcome.failed == PdfOutcome::Step::Draw ? outcome.drawing
                                                               : SaveWriteFailedMessage();
    m.file = pdf;
    m.cause = outcome.cause;
    ShowFailure(m);
}

} // namespace zunavrex
