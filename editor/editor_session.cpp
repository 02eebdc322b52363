#include "editor/editor_session.h"

#include "editor/editor_texts.h"
#include "editor/recovery_file.h"
#include "editor/text_edge.h"
#include "editor/undo_commands.h"
#include "model/program_file.h"

#include <QDir>
#include <QFileInfo>
#include <QUndoStack>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

#include <utility>

namespace zunavrex {

namespace {

// An import as one step of the history: undoing it gives back the programs and the file they
// belonged to, so that Save writes where it wrote before.
class ImportCommand final : public ReplaceProgramsCommand {
  public:
    ImportCommand(const QString& text, ProgramSet& programs, ProgramSet after, ShowLine show,
                  QString fileBefore, std::function<void(const QString&)> setFile)
        : ReplaceProgramsCommand(text, programs, std::move(after), 0, std::move(show)),
          fileBefore_(std::move(fileBefore)), setFile_(std::move(setFile)) {}

    void redo() override {
        ReplaceProgramsCommand::redo();
        setFile_(QString());
    }
    void undo() override {
        ReplaceProgramsCommand::undo();
        setFile_(fileBefore_);
    }

  private:
    QString fileBefore_;
    std::function<void(const QString&)> setFile_;
};

} // namespace

EditorSession::EditorSession(ProgramSet& programs, EditorState& state, QObject* parent)
    : QObject(parent), programs_(programs), state_(state), history_(new QUndoStack(this)),
      findingsWatcher_(new QFutureWatcher<std::optional<Diagnostics>>(this)) {
    connect(findingsWatcher_, &QFutureWatcher<std::optional<Diagnostics>>::finished, this,
            &EditorSession::BackgroundFindingsDone);
    // The findings' thread and the recovery file's read the programs where they lie.
    programs_.SetBeforeChange([this] {
        StopBackgroundFindings();
        if (recovery_) recovery_->StopReading();
    });
    history_->setObjectName(QStringLiteral("History"));
    // Modified says whether the programs differ from what was last saved or loaded, which is
    // the history's clean state.
    const auto follow = [this] { SetModified(!history_->isClean()); };
    connect(history_, &QUndoStack::indexChanged, this, follow);
    connect(history_, &QUndoStack::cleanChanged, this, follow);
    // Every push, undo and redo moves the index: the programs changed.
    connect(history_, &QUndoStack::indexChanged, this, [this] {
        UpdateRecovery();
        emit ProgramsChanged();
    });
    connect(this, &EditorSession::ProgramsChanged, this, &EditorSession::RefreshFindings);
    findings_ = Diagnose(programs_);
}

// The history signals a last index change as it is deleted; that signal must reach no one, so
// that going away changes neither Modified nor the recovery file: work left unsaved stays there.
EditorSession::~EditorSession() {
    history_->disconnect(this);
    delete history_;
    // The threads read the programs, which outlive the session: the findings' is stopped and
    // waited for, the recovery file's last write finished.
    findingsWatcher_->disconnect(this);
    stopFindings_ = true;
    findingsWatcher_->waitForFinished();
    if (recovery_) recovery_->Flush();
    programs_.SetBeforeChange({});
}

void EditorSession::RefreshFindings() {
    // A run under way reads the programs as they are: nothing has changed them since it began.
    if (findingsWatcher_->isRunning()) return;
    findingsStale_ = false;
    if (programs_.TotalLines() < kBackgroundFindingLines) {
        findings_ = Diagnose(programs_);
        emit FindingsChanged();
        return;
    }
    StartBackgroundFindings();
}

void EditorSession::StartBackgroundFindings() {
    stopFindings_ = false;
    runPending_ = true;
    // No copy: every change to the programs stops the run first (StopBackgroundFindings), so
    // that the thread reads them where they are while nothing changes them.
    findingsWatcher_->setFuture(QtConcurrent::run(
        [this] { return DiagnoseUnlessStopped(programs_, stopFindings_); }));
}

void EditorSession::StopBackgroundFindings() {
    if (!findingsWatcher_->isRunning()) return;
    stopFindings_ = true;
    findingsWatcher_->waitForFinished();
    runPending_ = false;
    findingsStale_ = true;
    // Computed again once the change is made, whoever made it; a change made through the
    // session has usually asked for them already.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (findingsStale_) RefreshFindings();
        },
        Qt::QueuedConnection);
}

void EditorSession::BackgroundFindingsDone() {
    // Nothing to take from a run that was stopped, or from one older than the run under way.
    if (!runPending_ || findingsWatcher_->isRunning()) return;
    runPending_ = false;
    std::optional<Diagnostics> found = findingsWatcher_->result();
    if (!found) {
        RefreshFindings();
        return;
    }
    findings_ = std::move(*found);
    emit FindingsChanged();
}

void EditorSession::WaitForFindings() {
    while (runPending_ || findingsStale_) {
        if (runPending_) {
            findingsWatcher_->waitForFinished();
            BackgroundFindingsDone();
        } else {
            RefreshFindings();
        }
    }
}

void EditorSession::UseSettings(QSettings* settings) {
    settings_ = settings;
    recent_.UseSettings(settings);
    emit RecentFilesChanged();
}

RecoveryFile* EditorSession::Recovery() const {
    return recovery_.data();
}

void EditorSession::UseRecovery(RecoveryFile* recovery) {
    // The file left no longer hears of changes: it lets go of the programs first.
    if (recovery_ && recovery_ != recovery) recovery_->StopReading();
    recovery_ = recovery;
    if (recovery_)
        connect(recovery_, &RecoveryFile::WriteFailed, this, &EditorSession::OnRecoveryWriteFailed,
                Qt::QueuedConnection);
    UpdateRecovery();
}

void EditorSession::TakePrograms(ProgramSet programs, Source source, const QString& file,
                                 bool whole, const QString& step) {
    if (source == Source::Import) {
        Push(new ImportCommand(step, programs_, std::move(programs), LineShower(), currentFile_,
                               [this](const QString& f) { SetCurrentFile(f); }));
        SetModified(true);
        emit ProgramsReplaced();
        return;
    }
    programs_ = std::move(programs);
    bool modified = false;
    QString current;
    switch (source) {
    case Source::New:
    case Source::Example:
        break;
    case Source::ProgramFile:
        // A file read only in part keeps Modified as it was, and Save must not write over it.
        modified = whole ? false : state_.Modified;
        if (whole) current = file;
        break;
    case Source::Recovery:
        // The work is this editor's now: unsaved, and still the work of the file it came from.
        modified = true;
        current = file;
        break;
    case Source::Import:
        break;
    }
    SetCurrentFile(current);
    ResetHistory(modified);
    if (source == Source::ProgramFile) {
        if (whole)
            recent_.Add(file);
        else if (!QFileInfo(file).isFile())
            recent_.Remove(file);
        emit RecentFilesChanged();
    }
    emit ProgramsChanged();
    emit ProgramsReplaced();
}

Result EditorSession::Open(const QString& path) {
    ProgramSet loaded;
    Result result = LoadPrograms(loaded, LocalPath(path));
    TakePrograms(std::move(loaded), Source::ProgramFile, path, result.ok);
    return result;
}

Result EditorSession::Save(const QString& path) {
    Result saved = SavePrograms(programs_, LocalPath(path));
    if (!saved.ok) return saved;
    history_->setClean();
    SetModified(false);
    UpdateRecovery();
    SetCurrentFile(path);
    recent_.Add(path);
    emit RecentFilesChanged();
    return saved;
}

void EditorSession::Push(QUndoCommand* command) {
    history_->push(command);
}

void EditorSession::InsertLine(int program, int position, const item& line) {
    Push(new InsertLineCommand(editor_texts::InsertionStep(), programs_, program, position, line,
                               LineShower()));
    state_.NextNumber += 1;
}

void EditorSession::RemoveLines(int program, const std::vector<int>& rows, Removal removal) {
    if (rows.empty()) return;
    if (rows.size() == 1) {
        Push(new DeleteLineCommand(editor_texts::DeletionStep(), programs_, program, rows.front(),
                                   LineShower()));
        return;
    }
    const int size = static_cast<int>(rows.size());
    Push(new BlockCommand(removal == Removal::Cut ? editor_texts::CutBlockStep(size)
                                                  : editor_texts::DeleteBlockStep(size),
                          programs_, program, rows, 0, {}, RowsShower()));
}

void EditorSession::ReplaceLine(int program, int row, const item& line) {
    Push(new ReplaceLineCommand(programs_, program, row, line, LineShower()));
}

void EditorSession::MoveLine(int program, int from, int to) {
    Push(new MoveLineCommand(programs_, program, from, to, LineShower()));
}

void EditorSession::MoveLines(int program, const std::vector<int>& rows, int start) {
    const ProgramSet::Program& lines = programs_.Items(program);
    std::vector<item> moved;
    moved.reserve(rows.size());
    for (const int row : rows)
        moved.push_back(lines[static_cast<std::size_t>(row)]);
    Push(new BlockCommand(editor_texts::MoveBlockStep(static_cast<int>(rows.size())), programs_,
                          program, rows, start, std::move(moved), RowsShower()));
}

int EditorSession::InsertLines(int program, int position, std::vector<item> lines,
                               Insertion insertion) {
    if (lines.empty()) return position;
    for (item& line : lines)
        line.number = state_.NextNumber++;
    const bool paste = insertion == Insertion::Paste;
    if (lines.size() == 1) {
        auto* command =
            new InsertLineCommand(paste ? editor_texts::PasteStep() : editor_texts::DuplicateStep(),
                                  programs_, program, position, lines.front(), LineShower());
        const int start = command->Index();
        Push(command);
        return start;
    }
    const int size = static_cast<int>(lines.size());
    auto* command = new BlockCommand(
        paste ? editor_texts::PasteBlockStep(size) : editor_texts::DuplicateBlockStep(size),
        programs_, program, {}, position, std::move(lines), RowsShower());
    const int start = command->Position();
    Push(command);
    return start;
}

void EditorSession::ReplacePrograms(ProgramSet after, int program, const QString& step) {
    Push(new ReplaceProgramsCommand(step, programs_, std::move(after), program, LineShower()));
}

std::function<void(int, int)> EditorSession::LineShower() {
    return [this](int program, int row) { emit ShowLineAsked(program, row); };
}

std::function<void(int, const std::vector<int>&, int)> EditorSession::RowsShower() {
    return [this](int program, const std::vector<int>& rows, int current) {
        emit ShowRowsAsked(program, rows, current);
    };
}

void EditorSession::MarkModified() {
    history_->resetClean();
    SetModified(true);
}

QString EditorSession::DialogStart(const QString& suffix) const {
    const QFileInfo current(currentFile_);
    QString folder = recent_.LastFolder();
    if (folder.isEmpty() && !currentFile_.isEmpty()) folder = current.absolutePath();
    QString name;
    if (!currentFile_.isEmpty())
        name = current.suffix() == suffix ? current.fileName()
                                          : current.completeBaseName() + QLatin1Char('.') + suffix;
    if (folder.isEmpty()) return name;
    return name.isEmpty() ? folder : folder + QLatin1Char('/') + name;
}

void EditorSession::SetModified(bool modified) {
    if (state_.Modified == modified) return;
    state_.Modified = modified;
    emit ModifiedChanged(modified);
}

void EditorSession::SetCurrentFile(const QString& file) {
    if (currentFile_ == file) return;
    currentFile_ = file;
    // The recovery file keeps the name of the file the work belongs to.
    if (state_.Modified) UpdateRecovery();
    emit CurrentFileChanged(file);
}

void EditorSession::ResetHistory(bool modified) {
    history_->clear();
    // No undo can reach a saved state when the programs hold what was never saved.
    if (modified) history_->resetClean();
    SetModified(modified);
    UpdateRecovery();
}

void EditorSession::UpdateRecovery() {
    if (!recovery_) return;
    if (state_.Modified)
        recovery_->WritePrograms(programs_, currentFile_);
    else
        recovery_->Remove();
}

void EditorSession::OnRecoveryWriteFailed(int error) {
    if (recoveryFailureShown_) return;
    recoveryFailureShown_ = true;
    emit RecoveryWriteFailed(recovery_ ? recovery_->Path() : QString(), error);
}

} // namespace zunavrex
