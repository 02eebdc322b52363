#pragma once
// Form1, the main window: the program selector, the action panel, the two editing buttons, the
// listing of the current program, the menu bar and the tool bar. It holds widgets and thin
// handlers; the document (programs, history, current file, recent files, recovery) is the
// EditorSession's. Every action comes from the one table in main_window_actions.cpp.
//
// Handler                      Command                                      File
// FormShow                     window shown: program 0, controls disabled   main_window.cpp
// FormCloseQuery               close asked: confirm when changes are unsaved main_window.cpp
// ComboPgmChange               program selector: show the chosen program    main_window.cpp
// RadioActionClick             action chosen: enable its parameter controls main_window_panel.cpp
// LoadLineIntoPanel            double-click or Enter on a line: the panel   main_window_panel.cpp
// Button1Click                 ">>": insert a line after the selected one   main_window_editing.cpp
// Button2Click                 "<<" or Suppr: delete the selected lines     main_window_editing.cpp
// ReplaceLineClick             "Remplacer la ligne": the panel's line       main_window_editing.cpp
// MoveLineUpClick, ...Down     the selected lines one place up or down      main_window_editing.cpp
// CutLineClick, Copy.., Paste.. the selected lines through the clipboard    main_window_editing.cpp
// DuplicateLinesClick          the selected lines once more below them      main_window_editing.cpp
// SelectAllLinesClick          every line of the program selected           main_window_editing.cpp
// FindClick, FindNext.., ..Previous  a text in every program's listing   main_window_find.cpp
// RenameLabelClick             a label, its calls and its jumps renamed     main_window_find.cpp
// Ouvrir1Click                 New                                          main_window_files.cpp
// Ouvrir2Click                 Open                                         main_window_files.cpp
// OpenClassClick               "Ouvrir une classe ...": the Classe window   main_window_files.cpp
// OpenRecentFile               "Fichiers récents": one of the last eight    main_window_files.cpp
// ImportHexClick               "Importer un fichier HEX ..."                main_window_files.cpp
// ImportTextClick              "Importer un texte ...": the text form       main_window_files.cpp
// ExportTextClick              "Exporter en texte ...": the text form       main_window_files.cpp
// SaveClick                    Save: the current file, or Save As           main_window_files.cpp
// Enregistrersous1Click        Save As                                      main_window_files.cpp
// Imprimerlepgmencours1Click   Print the current program                    main_window_files.cpp
// Imprimertouslespgms1Click    Print all programs                           main_window_files.cpp
// OfferRecovery                at start-up: the work of a killed editor     main_window_files.cpp
// Quitter1Click                Quit                                         main_window_files.cpp
// Verifier1Click               Verify (opens Form3)                         main_window_build.cpp
// Compiler1Click               Compile to a HEX file                        main_window_build.cpp
// AnalyseClick                 "Analyser les programmes": the findings main_window_findings.cpp
// NextFindingClick, Previous.. F8, Shift+F8: the next error or warning     main_window_findings.cpp
// ShowChosenPosition           a Form3 line "(pgm:P ligne:L)": that line    main_window_build.cpp
// SimulateCurrentProgram       "Simuler le programme en cours" (F5)         main_window_build.cpp
// ToggleBreakpointClick        F2: a breakpoint on the selected line, or not main_window_build.cpp
// UploadClick                  "Envoyer au robot" (Ctrl+U): compile, send   main_window_build.cpp
// PreferencesClick             "Outils > Préférences ...": the tool's line  main_window_build.cpp
// ExportPdfClick               "Exporter en PDF ...": the printout, to PDF  main_window_files.cpp
// GuideClick                   "Guide de l'utilisateur" (F1)                main_window_help.cpp
// WhatsThisClick               "Qu'est-ce que c'est ?" (Shift+F1)           main_window_help.cpp
// OpenExample                  "Fichier > Exemples": an example, no file    main_window_help.cpp
// WelcomeClick                 "Aide > Bienvenue": the welcome box again    main_window_help.cpp
// Apropos1Click                About (opens OKRightDlg)                     main_window_build.cpp

#include "editor/editor_session.h"
#include "model/line_entry.h"
#include "model/program_set.h"
#include "model/user_message.h"
#include "ui/desktop/desktop.h"
#include "ui/dialogs/welcome_box.h"

#include <QMainWindow>

class QPrinter;

#include <functional>
#include <optional>
#include <string>
#include <vector>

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
class QToolButton;

namespace zunavrex {

class ClassWindow;
struct Compilation;
class ListingBox;
class RecoveryFile;
class FindingsWindow;
class GuideWindow;
class UploadWindow;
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

    EditorSession& Session() { return session_; }

    // Lists the current program with the last line selected; NextNumber = line count + 1.
    void RefreshListing();
    // The compiler's report: one more line at the end of the listing, until the next refresh.
    void AppendReportLine(const std::string& text);
    // Empties the programs and loads `path`, as Open does once a file is chosen.
    void OpenFile(const QString& path);
    // The recent files and the last folder are read from and kept in `settings`.
    void UseSettings(QSettings* settings);
    // After each change the programs are written to `recovery`.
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
    void Ouvrir1Click(); // New, as the written names have it
    void Ouvrir2Click(); // Open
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
    void DuplicateLinesClick();
    void SelectAllLinesClick();
    void FindClick();
    void FindNextClick();
    void FindPreviousClick();
    void RenameLabelClick();
    void NextFindingClick();
    void PreviousFindingClick();
    void ExportPdfClick();
    void ToggleBreakpointClick();
    // A click in the listing's margin: the breakpoint of that line, on or off.
    void ToggleBreakpointAt(int row);
    void UploadClick();
    void PreferencesClick();
    void GuideClick();
    void WhatsThisClick();
    // The guide at `anchor`'s paragraph (its start for an empty one), or at a finding's.
    void OpenGuideAt(const QString& anchor);
    void OpenGuideForFinding(const QString& findingLine);
    // Opens an example as a set of programs of no file, asking first when changes are unsaved.
    void OpenExample(const QString& path);
    // At start-up, before anything writes `settings`: the welcome box, when it is due.
    void OfferWelcome(QSettings& settings);
    // "Aide > Bienvenue": the welcome box, due or not.
    void WelcomeClick();
    void SaveClick();
    void OpenRecentFile(const QString& path);
    void AnalyseClick();
    void ShowChosenPosition(int program, int line);
    void ImportHexClick();
    void ImportTextClick();
    void ExportTextClick();
    void OpenClassClick();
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
    // main_window_actions.cpp: the one table of actions, the menus and the tool bar.
    void BuildActions();
    void RefreshRecentMenu();
    void RefreshExamplesMenu();
    // main_window_layout.cpp: the controls at their pixel positions.
    void BuildControls();
    void BuildParameterPanel();
    void BuildActionPanel();
    void ConnectControls();
    void ConnectSession();
    void FollowTheWayALineIsMade();
    // The simulation window, made on first use, following the programs' changes.
    SimulationWindow& Simulation();
    // main_window_build.cpp: true when the programs hold no error, or the user chose to send
    // them all the same in the box that names the first one.
    bool ConfirmUploadWithErrors();
    // main_window_findings.cpp: the status bar, the marks and the findings window.
    void BuildStatusBar();
    void ShowFileMark();
    void ShowFindings();
    void ShowMarks();
    // What the findings about line `row` of the program shown say, one a line.
    QString FindingsNote(int row) const;
    void GoToFinding(bool forward);
    // The listing's place on the screen, which a second window keeps in view.
    QRect ListingFrame() const;
    // After a failed compile: the first report line in view, the line that stops it said.
    void ShowCompileFailure();
    // The programs compiled, their report lines in the listing, as Compile, Simulate and
    // Upload begin; nothing, with the failure shown, when they do not compile.
    std::optional<Compilation> CompileOrShowFailure();
    // The last command's result, in the status bar (its tool tip, an example's description,
    // cleared).
    void Say(const QString& result);
    // What the welcome box's choice opens.
    void FollowWelcome(WelcomeBox::Choice choice);

    LineEntry ReadPanel() const;
    void SetParameterControls(const PanelEnabling& on);
    void ShowProgramZero();
    // True when nothing is unsaved or the user agrees to lose it (New and Open ask alike).
    bool MayDiscardChanges();
    // A file to write, asked for in a dialog that opens where the last one did; the program
    // file being edited is refused with a box. Nothing when cancelled or refused.
    std::optional<QString> AskOutputFile(const QString& title, const QString& suffix,
                                         const QString& filter);
    // An export's result: its failure in a box, or the status bar's "Exporté : ...".
    void ShowExported(const Result& written, const QString& path);
    // Saves to `path` through the session; a failure is shown.
    void SaveTo(const QString& path);
    // `named`: the file the sentence names, when the message's own file is another one.
    void ShowMessage(const UserMessage& message, const std::string& named = {});
    // The message's box with `text` for its sentence (the message's own and what to do).
    void ShowMessageSaying(const UserMessage& message, const QString& text);
    // "Aucune imprimante n'est installée", offering the same pages as a PDF: `draw` paints them.
    void OfferPdfWithoutPrinter(const std::function<Result(QPrinter&)>& draw);
    void ShowRecoveryWriteFailed(const QString& path, int error);

    // Shows `program` with line `row` selected, as an undo or redo leaves it.
    void ShowLine(int program, int row);
    void MoveSelectedLines(int delta);
    // The selected program line, or -1 when none (a compiler report line is none either).
    int SelectedProgramLine() const;
    // The selected lines of the program, ascending; report lines take part in no command.
    std::vector<int> SelectedProgramRows() const;
    std::vector<item> LinesAt(const std::vector<int>& rows) const;
    // Inserts `lines` at `position` through the session, which numbers them as ">>" numbers;
    // the inserted lines are selected afterwards.
    void InsertLines(std::vector<item> lines, int position, EditorSession::Insertion insertion);
    void ShowRows(int program, const std::vector<int>& rows, int current);
    // Commands that work on one line only follow the selection's size.
    void FollowSelection();
    // The next line (`direction` 1) or the previous one (-1) whose listing text holds the text
    // last looked for, in every program, wrapping round; a box says when there is none.
    void FindFrom(int direction);
    // The text "Rechercher ..." last looked for, which its action keeps.
    QString SearchedText() const;
    std::function<void(int, int)> LineShower();
    int CurrentProgram() const { return session_.State().CurrentProgram; }

    EditorSession session_;
    Desktop& desktop_;
    // Both made at start-up beside this window (EditorWindows), which holds them.
    TOKRightDlg* about_ = nullptr;
    TForm3* verification_ = nullptr;
    SimulationWindow* simulation_ = nullptr; // made on first use
    FindingsWindow* findings_ = nullptr;     // made on first use
    GuideWindow* guide_ = nullptr;           // made on first use
    UploadWindow* upload_ = nullptr;         // made on first use
    ClassWindow* class_ = nullptr;           // made on first use
    // The program whose findings and breakpoints the listing's marks show; they are made
    // again when the findings or the breakpoints change, or another program is shown.
    int marksProgram_ = -1;

    QAction* Nouveau1 = nullptr;
    QAction* Ouvrir1 = nullptr;
    QAction* Ouvrirclasse1 = nullptr;
    QAction* ImporterunfichierHEX1 = nullptr;
    QAction* Importeruntexte1 = nullptr;
    QAction* Exporterentexte1 = nullptr;
    QAction* Enregistrer1 = nullptr;
    QAction* Enregistrersous1 = nullptr;
    QAction* Imprimerlepgmencours1 = nullptr;
    QAction* Imprimertouslespgms1 = nullptr;
    QAction* Quitter1 = nullptr;
    QAction* Annuler1 = nullptr;
    QAction* Retablir1 = nullptr;
    QAction* Couper1 = nullptr;
    QAction* Copier1 = nullptr;
    QAction* Coller1 = nullptr;
    QAction* Remplacerlaligne1 = nullptr;
    QAction* Monterlaligne1 = nullptr;
    QAction* Descendrelaligne1 = nullptr;
    QAction* Dupliquer1 = nullptr;
    QAction* Toutselectionner1 = nullptr;
    QAction* Verifier1 = nullptr;
    QAction* Compiler1 = nullptr;
    QAction* Analyserlesprogrammes1 = nullptr;
    QAction* SimulerPgm1 = nullptr;
    QAction* Apropos1 = nullptr;
    QAction* Rechercher1 = nullptr;
    QAction* Rechercherlesuivant1 = nullptr;
    QAction* Rechercherleprecedent1 = nullptr;
    QAction* Renommerlelabel1 = nullptr;
    QAction* ExporterenPDF1 = nullptr;
    QAction* Envoyeraurobot1 = nullptr;
    QAction* Pointdarret1 = nullptr;
    QAction* Preferences1 = nullptr;
    QAction* Guide1 = nullptr;
    QAction* Bienvenue1 = nullptr;
    QAction* Questcequecest1 = nullptr;
    QMenu* Exemples1 = nullptr;
    QAction* Erreursuivante1 = nullptr;
    QAction* Erreurprecedente1 = nullptr;
    QMenu* Fichiersrecents1 = nullptr;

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
    QLabel* StatusFile = nullptr;
    QToolButton* StatusCounts = nullptr;
    QLabel* StatusResult = nullptr;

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
