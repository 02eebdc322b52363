/*
 * Gives the French wording of the class window. Apart from the two marks, each text is looked up
 * by QCoreApplication::translate at every call, in the context "class_texts", and the French
 * source comes back when no translation is installed. Values are put in after the lookup, so one
 * entry serves them all.
 */
#include "ui/class/class_texts.h"

#include <QCoreApplication>

namespace zunavrex::class_texts {

// An empty folder gives "Classe - ", the title the window has until a folder is opened.
QString WindowTitle(const QString& folder) {
    return QCoreApplication::translate("class_texts", "Classe - %1").arg(folder);
}
QString ChooseFolderTitle() {
    return QCoreApplication::translate("class_texts", "Ouvrir le dossier d'une classe");
}
// The & marks the shortcut letter, which moves to the field through the label's buddy. The window
// strips the & and the final " :" to make the field's accessible name, so a translation should
// keep that ending.
QString ReferenceLabel() {
    return QCoreApplication::translate("class_texts", "&Référence :");
}
QString ExpectationsLabel() {
    return QCoreApplication::translate("class_texts", "&Attentes :");
}
QString Browse() {
    return QCoreApplication::translate("class_texts", "Parcourir ...");
}
// Both browse buttons show the same caption; this name and the next tell them apart for an
// assistive tool.
QString BrowseReferenceName() {
    return QCoreApplication::translate("class_texts", "Parcourir pour la référence");
}
QString BrowseExpectationsName() {
    return QCoreApplication::translate("class_texts", "Parcourir pour les attentes");
}
QString ChooseReferenceTitle() {
    return QCoreApplication::translate("class_texts", "Choisir la référence de la classe");
}
QString ChooseExpectationsTitle() {
    return QCoreApplication::translate("class_texts", "Choisir le fichier des attentes");
}
// Labels and patterns alternate between the bars, four pairs here. A translation may change the
// labels but has to keep the bars and the patterns.
QString ReferenceFilter() {
    return QCoreApplication::translate(
        "class_texts",
        "Fichier pgm (*.pgm)|*.pgm|Texte (*.txt)|*.txt|Fichier HEX (*.hex)|*.hex|Tous (*.*)|*.*");
}
QString ExpectationsFilter() {
    return QCoreApplication::translate("class_texts", "Texte (*.txt)|*.txt|Tous (*.*)|*.*");
}
QString TableName() {
    return QCoreApplication::translate("class_texts", "Fichiers de la classe");
}
QString TableDescription() {
    return QCoreApplication::translate(
        "class_texts", "Une ligne par fichier : Entrée ouvre le fichier dans l'éditeur");
}
// The & gives the shortcut and is removed for the button's accessible name.
QString Export() {
    return QCoreApplication::translate("class_texts", "&Exporter le bilan ...");
}
QString Print() {
    return QCoreApplication::translate("class_texts", "&Imprimer le bilan ...");
}
QString Cancel() {
    return QCoreApplication::translate("class_texts", "Annuler");
}
QString ProgressName() {
    return QCoreApplication::translate("class_texts", "Avancement de la notation");
}
// Seen only when a grading lasts longer than the window's progress delay.
QString Grading() {
    return QCoreApplication::translate("class_texts", "Notation en cours ...");
}
QString Cancelled() {
    return QCoreApplication::translate("class_texts", "Notation annulée");
}
QString FileColumn() {
    return QCoreApplication::translate("class_texts", "Fichier");
}
QString ModifiedColumn() {
    return QCoreApplication::translate("class_texts", "Modifié le");
}
QString ProgramsColumn() {
    return QCoreApplication::translate("class_texts", "Programmes");
}
QString ErrorsColumn() {
    return QCoreApplication::translate("class_texts", "Erreurs");
}
QString WarningsColumn() {
    return QCoreApplication::translate("class_texts", "Avertissements");
}
// Takes the program's own number: 3 gives "Programme 3".
QString ProgramColumn(int program) {
    return QCoreApplication::translate("class_texts", "Programme %1").arg(program);
}
QString ConformingColumn() {
    return QCoreApplication::translate("class_texts", "Conformes");
}
// The marks are symbols and are not translated; the table gives an assistive tool the result in
// words instead.
QString SameMark() {
    return QStringLiteral("✔");
}
QString OtherMark() {
    return QStringLiteral("✘");
}
QString ExportTitle() {
    return QCoreApplication::translate("class_texts", "Exporter le bilan de la classe");
}
QString CsvFilter() {
    return QCoreApplication::translate("class_texts", "Tableur CSV (*.csv)|*.csv");
}
QString PrintTitle() {
    return QCoreApplication::translate("class_texts", "Imprimer le bilan");
}
QString PrintQuestion() {
    return QCoreApplication::translate(
        "class_texts",
        "Imprimer le bilan de la classe sur l'imprimante par défaut, ou dans un fichier PDF ?");
}
// The window offers this choice first, the PDF file second and the cancel third, and acts on the
// position chosen, not on the text.
QString PrinterChoice() {
    return QCoreApplication::translate("class_texts", "Imprimante");
}
QString PdfChoice() {
    return QCoreApplication::translate("class_texts", "Fichier PDF ...");
}
// Same context and source text as Cancel, so a single translation serves both.
QString CancelChoice() {
    return QCoreApplication::translate("class_texts", "Annuler");
}
QString PdfTitle() {
    return QCoreApplication::translate("class_texts", "Imprimer le bilan dans un fichier PDF");
}
QString PdfFilter() {
    return QCoreApplication::translate("class_texts", "Document PDF (*.pdf)|*.pdf");
}
// The window passes the file's name without its folder.
QString Exported(const QString& file) {
    return QCoreApplication::translate("class_texts", "Bilan exporté dans %1").arg(file);
}
QString Printed() {
    return QCoreApplication::translate("class_texts", "Bilan imprimé");
}

} // namespace zunavrex::class_texts
