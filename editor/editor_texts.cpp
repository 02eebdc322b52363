/*
 * Builds the names of the history's steps as French noun phrases, looked up in the installed
 * translations at every call, so nothing is cached here. Names with no value in them come straight
 * from translate; those with a line count or labels go through Fill.
 */
#include "editor/editor_texts.h"

#include "model/fill_text.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace zunavrex::editor_texts {

namespace {

// A whole sentence with its numbered placeholders filled, as every catalog fills them.
QString Fill(const char* utf8, std::initializer_list<QString> arguments) {
    // FillText works on std::string, so pattern and arguments go in as UTF-8 and the result is
    // read back as UTF-8, which keeps the accents.
    std::vector<std::string> texts;
    for (const QString& a : arguments)
        texts.push_back(a.toStdString());
    // Translation comes before filling: the catalog is keyed by the pattern with its %1, so an
    // already filled "le collage de 3 lignes" would match no entry.
    return QString::fromStdString(
        FillText(QCoreApplication::translate("editor_texts", utf8).toStdString(), texts));
}

} // namespace

QString InsertionStep() {
    return QCoreApplication::translate("editor_texts", "l'insertion");
}

QString DeletionStep() {
    return QCoreApplication::translate("editor_texts", "la suppression");
}

QString ReplacementStep() {
    return QCoreApplication::translate("editor_texts", "le remplacement");
}

QString MoveStep() {
    return QCoreApplication::translate("editor_texts", "le déplacement");
}

QString PasteStep() {
    return QCoreApplication::translate("editor_texts", "le collage");
}

QString DuplicateStep() {
    return QCoreApplication::translate("editor_texts", "la duplication");
}

QString DeleteBlockStep(int lines) {
    // The macro leaves the literal unchanged and only marks it for lupdate, which cannot see it
    // through Fill's parameter. Its context must stay equal to the one Fill passes to translate.
    return Fill(QT_TRANSLATE_NOOP("editor_texts", "la suppression de %1 lignes"),
                {QString::number(lines)});
}

QString CutBlockStep(int lines) {
    return Fill(QT_TRANSLATE_NOOP("editor_texts", "la coupe de %1 lignes"),
                {QString::number(lines)});
}

QString PasteBlockStep(int lines) {
    return Fill(QT_TRANSLATE_NOOP("editor_texts", "le collage de %1 lignes"),
                {QString::number(lines)});
}

QString MoveBlockStep(int lines) {
    return Fill(QT_TRANSLATE_NOOP("editor_texts", "le déplacement de %1 lignes"),
                {QString::number(lines)});
}

QString DuplicateBlockStep(int lines) {
    return Fill(QT_TRANSLATE_NOOP("editor_texts", "la duplication de %1 lignes"),
                {QString::number(lines)});
}

QString ImportStep() {
    return QCoreApplication::translate("editor_texts", "l'importation");
}

QString RenameStep(const QString& from, const QString& to) {
    // The list's order is the numbering: `from` fills %1 and `to` fills %2.
    return Fill(QT_TRANSLATE_NOOP("editor_texts", "le renommage du label %1 en %2"), {from, to});
}

} // namespace zunavrex::editor_texts
