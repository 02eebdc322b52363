#pragma once
// Form1, the main window: the program selector, the action panel, the two editing buttons, the
// listing of the current program, the menu bar and the tool bar.
//
// Handler                      Command
// FormShow                     window shown: program 0, parameter controls disabled
// FormCloseQuery               close asked: confirm when changes are unsaved
// ComboPgmChange               program selector: show the chosen program
// RadioActionClick             action chosen: enable its parameter controls
// Button1Click                 ">>": insert a line after the selected one
// Button2Click                 "<<": delete the selected line
// Ouvrir1Click                 New
// Ouvrir2Click                 Open
// Enregistrersous1Click        Save As
// Imprimerlepgmencours1Click   Print the current program
// Imprimertouslespgms1Click    Print all programs
// Quitter1Click                Quit
// Verifier1Click               Verify (opens Form3)
// Compiler1Click               Compile to a HEX file
// Apropos1Click                About (opens OKRightDlg)
//
// New commands                 (main_window_editing.cpp)
// Annuler1, Retablir1          undo and redo the last change, through the history
// LoadLineIntoPanel            double-click or Enter on a line: the panel shows it
// ReplaceLineClick             "Remplacer la ligne": the selected line takes the panel's line
// MoveLineUpClick, ...DownClick the selected line one place up or down
// CutLineClick, CopyLineClick, PasteLineClick   the selected line through the clipboard
// SaveClick                    Save (main_window_files.cpp): the current file, or Save As
// OpenRecentFile               "Fichiers récents": open one of the last eight files
// OfferRecovery                at start-up: offer the work of an editor that was killed
// AnalyseClick                 "Analyser les programmes" (main_window_analysis.cpp): Form3
// ShowChosenPosition           a Form3 line with "(pgm:P ligne:L)" chosen: that program and line
// ImportHexClick               "Importer un fichier HEX ...": the programs back from a HEX file
// SimulateCurrentProgram       "Simuler le programme en cours" (F5, main_window_simulation.cpp):
//                              compiles, then runs the current program in the simulation window

#include "model/line_entry.h"
#include "model/program_set.h"
#include "model/user_message.h"
#include "ui/desktop.h"
#include "ui/recent_files.h"

#include <QMainWindow>

#include <functional>
#include <string>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSettings;
class QPushButton;
class QRadioButton;
class QToolBar;
class QUndoCommand;
class QUndoStack;

namespace zunavrex {

class ListingBox;
class RecoveryFile;
class SimulationWindow;
class TForm3;
class TOKRightDlg;

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    TForm1(ProgramSet& programs, EditorState& state, Desktop& desktop, QWidget* parent = nullptr);
    ~TForm1() override;

    // The about box and the verification window, created after this window at start-up. Left
    // unset, each is made on its first use.
    void SetSecondaryWindows(TOKRightDlg* about, TForm3* verification);

    // Lists the current program with the last line selected; NextNumber = line count + 1.
    void RefreshListing();
    // The compiler's report: one more line at the end of the listing, until the next refresh.
    void AppendReportLine(const std::string& text);
    // Empties the programs and loads `path`, as Open does once a file is chosen.
    void OpenFile(const QString& path);
    // The recent files and the last folder are read from and kept in `settings`.
    void UseSettings(QSettings* settings);
    // After each change the programs are written to `recovery` (main_window_recovery.cpp).
    void UseRecovery(RecoveryFile* recovery);
    // Offers the recovery files left by editors that no longer run; true when one was loaded.
    bool OfferRecovery();

  public slots:
    void FormShow();
    bool FormCloseQuery();
    void ComboPgmChange();
    void RadioActionClick();
    void Button1Click();
    void Button2Click();
    void Ouvrir1Click();
    void Ouvrir2Click();
    void Enregistrersous1Click();
    void Imprimerlepgmencours1Click();
    void Imprimertouslespgms1Click();
    void Quitter1Click();
    void Verifier1Click();
    void Compiler1Click();
    void Apropos1Click();

    void LoadLineIntoPanel(int row);
    void ReplaceLineClick();
    void MoveLineUpClick();
    void MoveLineDownClick();
    void CutLineClick();
    void CopyLineClick();
    void PasteLineClick();
    void SaveClick();
    void OpenRecentFile(const QString& path);
    void AnalyseClick();
    void ShowChosenPosition(int program, int line);
    void ImportHexClick();
    void SimulateCurrentProgram();

  signals:
    // The parameter controls now follow `action`, the one checked: once for each change of it.
    void ParameterControlsFollowed(int action);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void ComboPgmEdited();

  private:
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void BuildControls();
    void BuildParameterPanel();
    void BuildActionPanel();
    void ConnectHandlers();
    void BuildEditing();
    void BuildEditMenu();
    void BuildFileAdditions();
    void RefreshRecentMenu();
    void BuildAnalysisCommands();
    // Form3, made on first use, with its chosen positions shown in this window.
    TForm3& Verification();
    void BuildSimulationCommand();
    // Saves to `path`; on success it becomes the current file and the history's saved state.
    void SaveTo(const QString& path);
    // Where a file dialog opens: the folder last used, offering the current file's name with
    // `suffix`.
    QString DialogStart(const QString& suffix) const;
    // Writes the programs to the recovery file while they hold unsaved changes, removes it
    // otherwise.
    void UpdateRecovery();
    void RecoveryWriteFailed(int error);

    LineEntry ReadPanel() const;
    void SetParameterControls(const PanelEnabling& on);
    void ShowProgramZero();
    // True when nothing is unsaved or the user agrees to lose it (New and Open ask alike).
    bool MayDiscardChanges();
    void ShowMessage(const UserMessage& message);

    // Shows `program` with line `row` selected, as an undo or redo leaves it.
    void ShowLine(int program, int row);
    // Pushes a change onto the history, which applies it.
    void PushChange(QUndoCommand* command);
    // A fresh history after the programs were replaced outside it (New, Open); `modified` is
    // what Modified then says.
    void ResetHistory(bool modified);
    void MoveSelectedLine(int delta);
    // The selected program line, or -1 when none (a compiler report line is none either).
    int SelectedProgramLine() const;
    std::function<void(int, int)> LineShower();

    ProgramSet& programs_;
    EditorState& state_;
    Desktop& desktop_;
    // Both made at start-up beside this window (EditorWindows), which holds them.
    TOKRightDlg* about_ = nullptr;
    TForm3* verification_ = nullptr;
    SimulationWindow* simulation_ = nullptr; // made on first use

    QAction* Nouveau1 = nullptr;
    QAction* Ouvrir1 = nullptr;
    QAction* Enregistrersous1 = nullptr;
    QAction* Imprimerlepgmencours1 = nullptr;
    QAction* Imprimertouslespgms1 = nullptr;
    QAction* Quitter1 = nullptr;
    QAction* Verifier1 = nullptr;
    QAction* Compiler1 = nullptr;
    QAction* Apropos1 = nullptr;

    QUndoStack* history_ = nullptr;
    QAction* Annuler1 = nullptr;
    QAction* Retablir1 = nullptr;
    QAction* Couper1 = nullptr;
    QAction* Copier1 = nullptr;
    QAction* Coller1 = nullptr;
    QAction* Remplacerlaligne1 = nullptr;
    QAction* Monterlaligne1 = nullptr;
    QAction* Descendrelaligne1 = nullptr;
    QAction* Enregistrer1 = nullptr;
    QMenu* Fichiersrecents1 = nullptr;
    RecentFiles recent_;
    QString currentFile_; // the file last opened or saved; empty for a new set
    RecoveryFile* recovery_ = nullptr;
    bool recoveryFailureShown_ = false;
    QAction* Analyserlesprogrammes1 = nullptr;
    QAction* ImporterunfichierHEX1 = nullptr;
    TForm3* linkedVerification_ = nullptr; // the Form3 whose chosen positions are followed
    QAction* SimulerPgm1 = nullptr;

    QWidget* client_ = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QComboBox* ComboPgm = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* GroupParam = nullptr;
    QGroupBox* RadioAction = nullptr;
    QButtonGroup* RadioActionItems = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* ButtonReplace = nullptr;
    ListingBox* ListBox1 = nullptr;

    QCheckBox* CheckStepper = nullptr;
    QLineEdit* EditNbPas = nullptr;
    QLabel* LabelNbPas = nullptr;
    QLineEdit* EditSpeed = nullptr;
    QLabel* LabelSpeed = nullptr;
    QLabel* LabelSpeed2 = nullptr;
    QCheckBox* CheckDC1 = nullptr;
    QGroupBox* RadioDC1 = nullptr;
    QRadioButton* RadioDC1Plus = nullptr;
    QCheckBox* CheckDC2 = nullptr;
    QGroupBox* RadioDC2 = nullptr;
    QRadioButton* RadioDC2Plus = nullptr;
    QLineEdit* EditDelais = nullptr;
    QLabel* LabelDelais = nullptr;
    QLabel* LabelLabel = nullptr;
    QLineEdit* EditLabel = nullptr;
    QLabel* LabelDebug = nullptr;
    QRadioButton* RadioON = nullptr;
    QRadioButton* RadioOFF = nullptr;
};

} // namespace zunavrex
