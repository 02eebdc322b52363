#pragma once
// The document the editor works on: the sixteen programs with the editor state, the history of
// their changes, the file they belong to, the recent files and the recovery file. The windows
// read it and call it; it shows nothing. Every whole new set of programs comes in through
// TakePrograms, every save goes out through Save, and Modified and the current file change in one
// place each (SetModified, SetCurrentFile), so that what the title, the recovery file and a later
// Save see always agrees. After every change the findings of the verifier and the analysis are
// computed anew.

#include "analysis/diagnostics.h"
#include "editor/recent_files.h"
#include "model/program_set.h"
#include "model/user_message.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QSettings;
class QUndoCommand;
class QUndoStack;

namespace zunavrex {

class RecoveryFile;

class EditorSession final : public QObject {
    Q_OBJECT

  public:
    // Where a whole new set of programs came from.
    enum class Source {
        New,         // "Nouveau": sixteen empty programs
        ProgramFile, // read from a program file
        Recovery,    // the recovery file of an editor that no longer runs
        Import,      // rebuilt from another kind of file (HEX, text): one undoable step
        Example,     // an example: no file of the user's, nothing unsaved
    };

    EditorSession(ProgramSet& programs, EditorState& state, QObject* parent = nullptr);
    ~EditorSession() override;

    ProgramSet& Programs() { return programs_; }
    const ProgramSet& Programs() const { return programs_; }
    EditorState& State() { return state_; }
    const EditorState& State() const { return state_; }
    bool Modified() const { return state_.Modified; }
    QUndoStack* History() const { return history_; }
    // The file last opened or saved, which Save writes; empty for a set of no file.
    const QString& CurrentFile() const { return currentFile_; }
    // The verifier's and the analysis's findings on the programs as they are now.
    const Diagnostics& Findings() const { return findings_; }
    // Computes the findings anew (they follow every change made through the session). A large
    // set is checked on a thread of its own, so that an edit never waits for it: its findings
    // arrive with FindingsChanged once they match the programs as they are then.
    void RefreshFindings();
    // Waits until the findings match the programs as they are now.
    void WaitForFindings();
    // From how many lines in all the findings are computed in the background.
    static constexpr std::size_t kBackgroundFindingLines = 20000;
    RecentFiles& Recent() { return recent_; }
    const RecentFiles& Recent() const { return recent_; }

    // The recent files and the last folder are read from and kept in `settings`, with the
    // editor's other settings.
    void UseSettings(QSettings* settings);
    QSettings* Settings() const { return settings_; }
    // After each change the programs are written to `recovery` while they hold unsaved changes.
    void UseRecovery(RecoveryFile* recovery);
    RecoveryFile* Recovery() const;

    // The one way in for a whole new set of programs. `file` is the file they were read from;
    // `whole` is false when it was read only in part (the programs then keep Modified as it was
    // and belong to no file, so that Save never writes over what was not read). An Import is
    // one step of the history and counts as unsaved; the others start a fresh history.
    void TakePrograms(ProgramSet programs, Source source, const QString& file = QString(),
                      bool whole = true, const QString& step = QString());
    // Empties the programs and loads `path` through TakePrograms; the load's result for the window
    // to show.
    Result Open(const QString& path);
    // Saves to `path`; on success it becomes the current file and the history's saved state.
    Result Save(const QString& path);

    // The editing verbs. Each change of lines is one step of the history, named for what it
    // did ("Couper 10 lignes"); undone or redone later, the step shows its program with the
    // lines it touched (ShowLineAsked, ShowRowsAsked), while right after the change the window
    // that asked for it selects what it shows. `rows` are ascending and inside the program.

    // ">>": `line`, numbered NextNumber as BuildLine numbers it, inserted at `position` (past
    // the end appends); NextNumber moves on.
    void InsertLine(int program, int position, const item& line);
    // "<<" (Delete) or a cut (Cut) of the lines at `rows`; nothing when there are none.
    enum class Removal { Delete, Cut };
    void RemoveLines(int program, const std::vector<int>& rows, Removal removal);
    // The line at `row` takes `line`'s fields and keeps its number.
    void ReplaceLine(int program, int row, const item& line);
    // One line from `from` to `to`, both inside the program.
    void MoveLine(int program, int from, int to);
    // The lines at `rows` closed up and placed from `start` on, in what remains without them.
    void MoveLines(int program, const std::vector<int>& rows, int start);
    // A paste or a duplicate: `lines` numbered from NextNumber on, as ">>" numbers new lines,
    // and inserted at `position` (past the end appends). Where they start once inserted.
    enum class Insertion { Paste, Duplicate };
    int InsertLines(int program, int position, std::vector<item> lines, Insertion insertion);
    // All sixteen programs replaced by `after` as one step named `step` (a label renamed);
    // undone or redone, it shows `program`.
    void ReplacePrograms(ProgramSet after, int program, const QString& step);
    // The programs count as changed although no step changed them (a report line "deleted").
    void MarkModified();

    // Where a file dialog opens: the folder last used, offering the current file's name with
    // `suffix`.
    QString DialogStart(const QString& suffix) const;

  signals:
    // The programs changed: a step pushed, undone or redone, or a whole new set taken.
    void ProgramsChanged();
    // The findings were computed anew, after every change of the programs.
    void FindingsChanged();
    // A whole new set was taken: the window shows program 0.
    void ProgramsReplaced();
    void ModifiedChanged(bool modified);
    void CurrentFileChanged(const QString& file);
    void RecentFilesChanged();
    // A write of the recovery file failed; said once, editing goes on without it.
    void RecoveryWriteFailed(const QString& path, int error);
    // An undo or redo of a step the session made itself shows `program` with line `row`.
    void ShowLineAsked(int program, int row);
    // An undo or redo of a step of several lines shows `program` with the lines `rows`
    // selected, `current` the current one.
    void ShowRowsAsked(int program, const std::vector<int>& rows, int current);

  private:
    // Pushes a change onto the history, which applies it.
    void Push(QUndoCommand* command);
    // What a step calls on a later undo or redo: ShowLineAsked, ShowRowsAsked.
    std::function<void(int, int)> LineShower();
    std::function<void(int, const std::vector<int>&, int)> RowsShower();
    void SetModified(bool modified);
    void SetCurrentFile(const QString& file);
    // A fresh history after the programs were replaced outside it; `modified` is what
    // Modified then says (true when no undo can reach a saved state).
    void ResetHistory(bool modified);
    // Writes the programs to the recovery file while they hold unsaved changes, removes it
    // otherwise.
    void UpdateRecovery();
    void OnRecoveryWriteFailed(int error);
    void StartBackgroundFindings();
    void BackgroundFindingsDone();
    // Before any change to the programs: a run under way, which reads them where they are,
    // is asked to stop and waited for; its findings are never shown.
    void StopBackgroundFindings();

    ProgramSet& programs_;
    EditorState& state_;
    QUndoStack* history_;
    QString currentFile_;
    RecentFiles recent_;
    QPointer<RecoveryFile> recovery_; // null once gone: it may go before the session
    QSettings* settings_ = nullptr;
    bool recoveryFailureShown_ = false;
    Diagnostics findings_;
    QFutureWatcher<std::optional<Diagnostics>>* findingsWatcher_;
    StopFlag stopFindings_{false};
    bool runPending_ = false;    // a run was started whose findings have not been taken
    bool findingsStale_ = false; // a run was stopped for a change: the findings are behind
};

} // namespace zunavrex
