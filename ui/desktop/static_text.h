#pragma once
// A static text of the given layout: a label at its place that sizes itself to its caption, as
// an auto-sized label does.

#include <QString>

class QLabel;
class QWidget;

namespace zunavrex {

QLabel* StaticText(QWidget* parent, const char* name, int left, int top, const QString& caption);

} // namespace zunavrex
