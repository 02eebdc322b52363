#pragma once
// The steps of the history, as "Annuler" and "Rétablir" name them: the document's own texts,
// written whole in editor_texts.cpp with numbered placeholders filled by FillText.

#include <QString>

namespace zunavrex::editor_texts {

QString InsertionStep();
QString DeletionStep();
QString ReplacementStep();
QString MoveStep();
QString PasteStep();
QString ImportStep();
QString DuplicateStep();
// The steps of several lines at once, e.g. "Couper 10 lignes".
QString DeleteBlockStep(int lines);
QString CutBlockStep(int lines);
QString PasteBlockStep(int lines);
QString MoveBlockStep(int lines);
QString DuplicateBlockStep(int lines);
// "Renommer le label ..." as one step.
QString RenameStep(const QString& from, const QString& to);

} // namespace zunavrex::editor_texts
