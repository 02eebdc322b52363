#pragma once
// The windows' own texts beside the layout's captions: confirmations, file dialogs, window
// titles, the commands added to the menus, the simulation window and its timeline, written as
// they read in ui_texts.cpp, the one place that holds them. The captions of the main window's
// controls stand with their geometry in the layout files.

#include <QString>

namespace zunavrex::ui_texts {

QString
ClearQuestion(); // "Le contenu des programmes a été modifié\nVoulez-vous vraiment tout effacer ?"
QString ClearCaption(); // "Confirmation d'effacement"
QString QuitQuestion(); // "... modifié\nVoulez-vous vraiment quitter sans enregistrer?"
QString QuitCaption();  // "Confirmation de sortie"

QString ProgramFilter(); // "Fichier pgm (*.pgm)|*.pgm|Tous (*.*)|*.*"
QString HexFilter();     // "Fichier hexa (*.hex)|*.hex|Tous les fichiers (*.*)|*.*"
QString OpenTitle();     // "Ouvrir un fichier de programmes"
QString SaveTitle();     // "Enregistrer les programmes"
QString HexTitle();      // "Enregistrer le fichier HEX"

QString VerificationTitle(); // "Vérification des programmes"
QString AboutTitle();        // "A Propos ..."
QString AboutProduct();      // "Zunavrex Version 1.0"
QString AboutComments();     // "Éditeur et compilateur"
QString AboutComments2();    // "des programmes du robot"

QString UnexpectedFailure(const QString& what); // "Erreur inattendue", then " : " + what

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

// The steps of the history, as "Annuler" and "Rétablir" name them.
QString InsertionStep();   // "l'insertion"
QString DeletionStep();    // "la suppression"
QString ReplacementStep(); // "le remplacement"
QString MoveStep();        // "le déplacement"
QString PasteStep();       // "le collage"
QString ImportStep();      // "l'importation"
QString DuplicateStep();
// The steps of several lines at once, e.g. "Couper 10 lignes".
QString DeleteBlockStep(int lines);
QString CutBlockStep(int lines);
QString PasteBlockStep(int lines);
QString MoveBlockStep(int lines);
QString DuplicateBlockStep(int lines);

// "Des modifications non enregistrées ont été retrouvées. Voulez-vous les récupérer ?"
QString RecoveryQuestion();
QString RecoveryCaption(); // "Récupération"
// "Impossible d'écrire le fichier de récupération '<path>' : ..."
QString RecoveryWriteFailed(const QString& path);

// The "&Edition" menu and the replace button beside ">>" and "<<".
QString EditMenu();          // "&Edition"
QString UndoAction();        // "&Annuler"
QString RedoAction();        // "&Rétablir"
QString CutAction();         // "Co&uper"
QString CopyAction();        // "&Copier"
QString PasteAction();       // "C&oller"
QString ReplaceLineAction(); // "Remplacer la &ligne"
QString MoveUpAction();      // "&Monter la ligne"
QString MoveDownAction();    // "&Descendre la ligne"
QString ReplaceButton();     // "Rempl."
QString ReplaceButtonTip();  // "Remplacer la ligne"

// The "&Fichier" menu's additions.
QString SaveAction();                                          // "&Enregistrer"
QString SaveActionTip();                                       // "Enregistrer"
QString RecentFilesMenu();                                     // "Fichiers &récents"
QString RecentFileItem(int number, const QString& nativePath); // "&<number> <path>"
QString ImportHexAction();                                     // "&Importer un fichier HEX ..."
QString ImportHexTitle();                                      // "Importer un fichier HEX"

// The "&Compilation" menu's additions.
QString AnalyseAction();  // "&Analyser les programmes"
QString SimulateAction(); // "&Simuler le programme en cours"
QString SimulateTip();    // "Simuler le programme en cours"

// The simulation window.
QString SimulationTitle();                             // "Simulation"
QString SimulationTitleOf(int program);                // "Simulation - Programme n°<program>"
QString RunToEndButton();                              // "Jusqu'à la &fin"
QString StepButton();                                  // "&Une instruction"
QString RunToLineButton();                             // "Jusqu'à la &ligne choisie"
QString RestartButton();                               // "&Recommencer"
QString BlockingCheck();                               // "Moteur pas à pas &bloquant"
QString MsSuffix();                                    // " ms"
QString TimeLimitLabel();                              // "Li&mite :"
QString ExportLabel();                                 // "Exporter :"
QString PngButton();                                   // "PNG ..."
QString SvgButton();                                   // "SVG ..."
QString CsvButton();                                   // "CSV ..."
QString TimelineLegend();                              // the colours' legend, rich text
QString Running(qint64 timeMs, const QString& offset); // "En cours : t = ... ms, ..."
QString LineWithoutCode();     // "La ligne choisie ne donne aucune instruction"
QString ExportFailed();        // "Impossible de créer le fichier demandé"
QString ExportFailedCaption(); // "Erreur d'ouverture du fichier"
QString PngTitle();            // "Exporter la chronologie en PNG"
QString PngFilter();           // "Image PNG (*.png)|*.png"
QString SvgTitle();            // "Exporter la chronologie en SVG"
QString SvgFilter();           // "Image SVG (*.svg)|*.svg"
QString CsvTitle();            // "Exporter la chronologie en CSV"
QString CsvFilter();           // "Fichier CSV (*.csv)|*.csv"

// The timeline's row names.
QString StepperRow(); // "Pas à pas"

// "Rechercher ..." and "Renommer le label ...".
QString FindTitle();
QString FindLabel();
QString NotFound(const QString& text);
QString RenameTitle();
QString RenameWhichLabel();
QString RenameNewName(const QString& label);
QString LabelUnknown(const QString& label);
QString LabelAlreadyDefined(const QString& label);
QString RenameStep(const QString& from, const QString& to);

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
QString PdfFilter();
// The menu that holds the preferences.
QString ToolsMenu();
QString PreferencesAction();

// The "&Compilation" menu's upload entry (Ctrl+U).
QString UploadAction();

// The preferences dialog.
QString PreferencesTitle();
QString ProgrammerLabel();
QString ProgrammerName();
QString ProgrammerHint();
QString PortLabel();
QString PortName();
QString TimeLimitSecondsLabel();
QString TimeLimitSecondsName();
QString SecondsSuffix();

// The upload window.
QString UploadTitle();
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

} // namespace zunavrex::ui_texts
