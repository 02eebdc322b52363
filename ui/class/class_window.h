#pragma once
// "Classe": a class's folder graded against the teacher's reference and expectations, in a
// table with one row per .pgm of the folder (ClassTableModel), sortable by any column. The
// table follows the folder: a file saved again, added or removed, or the reference or the
// expectations changed, and the class is graded again, on a thread of its own; past a second a
// progress bar and "Annuler" show. Enter or a double-click on a row asks the editor to open the
// file. "Exporter le bilan ..." writes the CSV, "Imprimer le bilan ..." prints what
// `zunavrexc grade --pdf` makes, on the default printer or into a PDF file.

#include "grade/grading.h"
#include "ui/class/class_table_model.h"

#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSettings;
class QSortFilterProxyModel;
class QTableView;

namespace zunavrex {

class Desktop;

class ClassWindow final : public QWidget {
    Q_OBJECT

  public:
    ClassWindow(Desktop& desktop, QWidget* parent = nullptr);
    ~ClassWindow() override;

    // Shows `folder`'s class, with the reference and expectations last chosen for it in
    // `settings` (which may be null), and grades it.
    void OpenFolder(const QString& folder, QSettings* settings);
    QString Folder() const { return folder_; }
    // The robot's build for "position à la fin"; a change grades the class again.
    void SetRobot(const RobotGeometry& robot);

    ClassTableModel& Model() { return model_; }
    // A grading is under way or waiting to start.
    bool Busy() const;
    // How many gradings have finished (for tests, which wait on it).
    int Gradings() const { return gradings_; }
    // Tests hold each grading's worker in `hold` before it grades anything; it is handed the
    // grading's stop flag ("Annuler" sets it).
    void HoldGradingWith(std::function<void(const StopFlag&)> hold) { hold_ = std::move(hold); }

  signals:
    // Enter or a double-click on the row of `path`.
    void OpenRequested(const QString& path);
    // A grading finished and its results are in the table.
    void Graded();

  private:
    struct Job;
    struct Outcome;

    void BuildControls();
    void BrowseReference();
    void BrowseExpectations();
    void FieldsChanged();
    void ScheduleGrading();
    void StartGrading();
    void GradingFinished();
    void CancelGrading();
    void ShowProgress();
    void Watch();
    void ExportClick();
    void PrintClick();
    void ShowFailure(const UserMessage& message);

    Desktop& desktop_;
    QSettings* settings_ = nullptr;
    QString folder_;
    ClassTableModel model_;
    QSortFilterProxyModel* proxy_ = nullptr;
    QLineEdit* reference_ = nullptr;
    QLineEdit* expectations_ = nullptr;
    QPushButton* browseReference_ = nullptr;
    QPushButton* browseExpectations_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* summary_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* print_ = nullptr;
    QFileSystemWatcher watcher_;
    QTimer settle_;        // a burst of changes is graded once
    QTimer progressDelay_; // the progress bar shows once a grading lasts a second
    QTimer progressPoll_;
    QFutureWatcher<std::shared_ptr<Outcome>> future_;
    std::shared_ptr<Job> job_;
    std::shared_ptr<Outcome> shown_; // what the table shows: for export and print
    std::function<void(const StopFlag&)> hold_;
    RobotGeometry robot_;
    bool running_ = false; // a grading was started and has not finished
    bool again_ = false;
    int gradings_ = 0;
};

} // namespace zunavrex
