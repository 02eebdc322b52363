#pragma once
// The windows' own texts: confirmations, file dialogs, window titles, the steps of the
// history, the status bar, the simulation window and its timeline. Each is written whole in
// ui_texts.cpp, the one place that holds them, with numbered placeholders filled by FillText.
// The captions of the main window's controls stand with their geometry in the layout files,
// and the actions' captions in the table of actions.

#include <QString>
#include <QStringList>

namespace zunavrex::ui_texts {

QString ClearQuestion();
QString ClearCaption();
QString QuitQuestion();
QString QuitCaption();

QString ProgramFilter();
QString HexFilter();
QString OpenTitle();
QString SaveTitle();
QString HexTitle();

QString VerificationTitle();
QString AboutTitle();
QString AboutProduct();
QString AboutComments();
QString AboutComments2();

QString UnexpectedFailure(const QString& what);

// The user guide's window and the welcome box of the first start.
QString GuideTitle();
QString GuideContentsTitle();
QString GuideSearchLabel();
QString GuideSearchHint();
QString GuideMissing(const QString& path);
QString WelcomeTitle();
QString WelcomeText();
QString WelcomeOpenExample();
QString WelcomeOpenGuide();
QString WelcomeClose();
QString WelcomeDontShow();

// The recovery file: the question at start-up and a write that failed.
QString RecoveryQuestion();
QString RecoveryCaption();
// A file among the recovery files that cannot be one, offered for deletion.
QString RecoveryUnreadableQuestion(const QString& path, qint64 size);
QString RecoveryWriteFailed(const QString& path);

// The replace button beside ">>" and "<<".
QString ReplaceButton();
QString ReplaceButtonTip();

// "Fichiers récents" and "Importer un fichier HEX ...".
QString RecentFileItem(int number, const QString& nativePath);
QString ImportHexTitle();

// The simulation window.
QString SimulationTitle();
QString SimulationTitleOf(int program);
QString RunToEndButton();
QString StepButton();
QString RunToLineButton();
QString RestartButton();
QString BlockingCheck();
QString MsSuffix();
QString TimeLimitLabel();
QString ExportLabel();
QString PngButton();
QString SvgButton();
QString CsvButton();
QString TimelineLegend(); // the colours' legend, rich text
QString Running(qint64 timeMs, const QString& offset);
// The same where the next instruction's line is known, which a teacher reads better.
QString RunningAtLine(qint64 timeMs, int program, int line);
QString LineWithoutCode();
QString ExportFailed();
QString ExportFailedCaption();
QString PngTitle();
QString PngFilter();
QString SvgTitle();
QString SvgFilter();
QString CsvTitle();
QString CsvFilter();

// The timeline's row names.
QString StepperRow();

// "Rechercher ..." and "Renommer le label ...".
QString FindTitle();
QString FindLabel();
QString NotFound(const QString& text);
QString RenameTitle();
QString RenameWhichLabel();
QString RenameNewName(const QString& label);
QString LabelUnknown(const QString& label);
QString LabelAlreadyDefined(const QString& label);

// "Remarques sur les programmes" and the status bar.
QString FindingsTitle();
QString CloseButton();
QString NoFindings();
QString UnsavedFile(const QString& name);
QString NoFileName();
QString CountsTip();
QString CompileFailsAt(int program, int line);
QString CompileFails();
QString Compiled(const QString& file);
QString Saved(const QString& file);
QString Opened(const QString& file);
QString LineInserted();
QString LineReplaced();
QString LinesDeleted(int lines);
QString LinesCut(int lines);
QString LinesCopied(int lines);
QString LinesPasted(int lines);
// "8 lignes collées, 2 lignes ignorées : « Bonjour Monsieur, », « Cordialement »": the pasted
// text's lines that did not read, the first three named.
QString LinesPastedSkipping(int lines, const QStringList& skipped);
QString LinesMoved(int lines);
QString LinesDuplicated(int lines);
QString LabelRenamed(int lines);
QString NoFindingToGoTo();
QString ProgramHoldsAnError();

// The text form's import and export.
QString TextFilter();
QString ImportTextTitle();
QString ExportTextTitle();
QString Exported(const QString& file);
QString ExportPdfTitle();

// The "Récupération" box: its written question, what each button does, and the file the work
// came from when it had one.
QString RecoveryQuestionWithChoices(const QString& origin);
QString RecoverButton();
QString KeepButton();
QString DeleteButton();
QString PdfFilter();
// The menu that holds the preferences.

// The "&Compilation" menu's upload entry (Ctrl+U).

// The preferences dialog.
QString PreferencesTitle();
QString ProgrammerLabel();
QString ProgrammerName();
QString ProgrammerHint();
QString ProgrammerExample(); // the command the hint ends with
QString PortLabel();
QString PortName();
QString TimeLimitSecondsLabel();
QString TimeLimitSecondsName();
QString SecondsSuffix();
// The interface's language: its label, the automatic choice (the two languages are named in
// their own words, in every language), and when a change takes effect.
QString LanguageLabel();
QString LanguageName();
QString LanguageAutomatic();
QString LanguageAtNextStart();

// The upload window.
QString UploadTitle();
// Ctrl+U with errors in the programs: the counts, the first error's text and place.
QString UploadWithErrorsQuestion(const QString& counts, const QString& first, const QString& place);
QString UploadErrorPlace(int program, int line);
QString UploadWithErrorsCaption();
QString UploadAnywayButton();
QString UploadNotNowButton();
QString UploadOutputName();
QString UploadProgressName();
QString UploadResultName();
QString UploadRunning();
QString UploadCancelButton();
QString UploadCloseButton();

// The simulation window's replay, stack limit, breakpoints and run out of date.
QString PlayButton();
QString PauseButton();
QString SpeedLabel();
QString SpeedName(int index); // index 0 to 4: half, 1, 2, 5 and 10 times the robot's pace
QString ReplayTime(qint64 timeMs);
QString StackLimitLabel();
QString StackSuffix();
QString RunOutOfDate();
QString RunCompileFailed();
QString AtBreakpoint(int program, int line, qint64 timeMs);
QString EventsDropped(qint64 kept, qint64 dropped);
QString PrintTimelineButton();
QString CompareButton();
QString CompareTitle();
QString CompareFilter();

// What a message adds to say what to do.
QString NoPrinterPdfHint();      // beside "Aucune imprimante n'est installée"
QString NoPrinterTimelinePdfHint(); // the same in the simulation window
QString PdfButton();             // the simulation window's "PDF ..."
QString TimelinePdfTitle();
// "A : mon_robot.pgm", above each timeline of a comparison.
QString ComparedTimelineName(const QString& letter, const QString& file);
QString ExportPdfButton();       // "Exporter en PDF ..."
// Beside "Le contenu du fichier n'est pas cohérent" on an open: the lines shown, if any, and
// the file left as it was.
QString PartlyReadNote(bool linesShown);
QString WithCause(const QString& text, const QString& cause); // "text : cause"
QString PreferencesButton();     // in the upload window, when no command is set
// The main window's title: "mon_robot.pgm* — Zunavrex", "Sans nom — Zunavrex".
QString MainWindowTitle(const QString& file, bool modified);
// The status bar after an example opened: its title; the description as the tool tip.
QString ExampleOpened(const QString& title);
QString NewPrograms();
// The name a simulation export offers, without its suffix: "mon_robot-programme-3", or
// "simulation-programme-3" for programs of no file.
QString SimulationExportName(const QString& fileBase, int program);
QString MoveLinesUp();           // "Edition > Monter la ligne" with several lines selected
QString MoveLinesDown();           // after "Nouveau"
QString BackToSaved();           // an undo or redo back to the state last saved

// Names read by assistive tools for controls that show no caption of their own.
QString ListingName();
QString ProgramSelectorName();
QString EventListName();
QString TimelineName();
QString ComparedTimelineName();

// The robot on the floor: the "Sol" view and its button, the robot's part of the preferences.
QString FloorLabel();
QString FloorViewName();
QString FitFloorButton();
QString FitFloorName();
// What the "Sol" view shows, for assistive tools: "Robot à t = 500 ms : x = 50 mm, y = 0 mm,
// cap = 0°"
QString FloorViewDescription(qint64 ms, long x, long y, long cap);
QString RobotGroup();
QString WheelSpeedLabel();
QString WheelSpeedSuffix();
QString TrackLabel();
QString TrackSuffix();
QString LeftWheelLabel();
// "« + » fait avancer DC1"
QString PlusForwardCheck(int motor);

} // namespace zunavrex::ui_texts
