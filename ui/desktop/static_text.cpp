/*
 * Creates a named label owned by its parent, placed and sized once; a later caption needs another
 * adjustSize().
 */
#include "ui/desktop/static_text.h"

#include <QLabel>

namespace zunavrex {

QLabel* StaticText(QWidget* parent, const char* name, int left, int top, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace zunavrex
