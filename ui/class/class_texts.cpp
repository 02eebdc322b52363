#include "ui/class/class_texts.h"

namespace zunavrex::class_texts {

namespace {

QString T(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

QString WindowTitle(const QString& folder) {
    return T("Classe - %1").arg(folder);
}
QString ChooseFolderTitle() {
    return T("Ouvrir le dossier d'une classe");
}
QString ReferenceLabel() {
    return T("&Référence :");
}
QString ExpectationsLabel() {
    return T("&Attentes :");
}
QString Browse() {
    return T("Parcourir ...");
}
QString BrowseReferenceName() {
    return T("Parcourir pour la référence");
}
QString BrowseExpectationsName() {
    return T("Parcourir pour les attentes");
}
QString ChooseReferenceTitle() {
    return T("Choisir la référence de la classe");
}
QString ChooseExpectationsTitle() {
    return T("Choisir le fichier des attentes");
}
QString ReferenceFilter() {
    return T("Fichier pgm (*.pgm)|*.pgm|Texte (*.txt)|*.txt|Fichier HEX (*.hex)|*.hex|Tous (*.*)|*.*");
}
QString ExpectationsFilter() {
    return T("Texte (*.txt)|*.txt|Tous (*.*)|*.*");
}
QString TableName() {
    return T("Fichiers de la classe");
}
QString TableDescription() {
    return T("Une ligne par fichier : Entrée ouvre le fichier dans l'éditeur");
}
QString Export() {
    return T("&Exporter le bilan ...");
}
QString Print() {
    return T("&Imprimer le bilan ...");
}
QString Cancel() {
    return T("Annuler");
}
QString ProgressName() {
    return T("Avancement de la notation");
}
QString Grading() {
    return T("Notation en cours ...");
}
QString Cancelled() {
    return T("Notation annulée");
}
QString FileColumn() {
    return T("Fichier");
}
QString ModifiedColumn() {
    return T("Modifié le");
}
QString ProgramsColumn() {
    return T("Programmes");
}
QString ErrorsColumn() {
    return T("Erreurs");
}
QString WarningsColumn() {
    return T("Avertissements");
}
QString ProgramColumn(int program) {
    return T("Programme %1").arg(program);
}
QString ConformingColumn() {
    return T("Conformes");
}
QString SameMark() {
    return T("✔");
}
QString OtherMark() {
    return T("✘");
}
QString ExportTitle() {
    return T("Exporter le bilan de la classe");
}
QString CsvFilter() {
    return T("Tableur CSV (*.csv)|*.csv");
}
QString PrintTitle() {
    return T("Imprimer le bilan");
}
QString PrintQuestion() {
    return T("Imprimer le bilan de la classe sur l'imprimante par défaut, ou dans un fichier PDF ?");
}
QString PrinterChoice() {
    return T("Imprimante");
}
QString PdfChoice() {
    return T("Fichier PDF ...");
}
QString CancelChoice() {
    return T("Annuler");
}
QString PdfTitle() {
    return T("Imprimer le bilan dans un fichier PDF");
}
QString PdfFilter() {
    return T("Document PDF (*.pdf)|*.pdf");
}
QString Exported(const QString& file) {
    return T("Bilan exporté dans %1").arg(file);
}
QString Printed() {
    return T("Bilan imprimé");
}

} // namespace zunavrex::class_texts
