/*
 * Builds a fixed-size about box in its constructor and centres it on the screen when shown; OK
 * accepts the dialog.
 */
#include "ui/dialogs/about_box.h"

#include "ui/desktop/static_text.h"
#include "ui/desktop/ui_texts.h"
#include "ui/desktop/window_font.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace zunavrex {

// CustomizeWindowHint turns off the default title bar hints, so the title and the help button are
// asked for but no close button; Escape still closes the box.
TOKRightDlg::TOKRightDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowContextHelpButtonHint) {
    setObjectName(QStringLiteral("OKRightDlg"));
    setWindowTitle(ui_texts::AboutTitle());
    setFont(WindowFont());
    setFixedSize(296, 179);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(8, 8, 281, 161);
    StaticText(this, "ProductName", 104, 24, ui_texts::AboutProduct());
    StaticText(this, "Comments", 96, 56, ui_texts::AboutComments());
    StaticText(this, "Comments2", 88, 96, ui_texts::AboutComments2());

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(116, 136, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// The constructor fixed the size, so rect() is final here: on an available area of 1920 by 1040 at
// the origin, (959, 519) less (147, 89) puts the corner at (812, 430).
void TOKRightDlg::showEvent(QShowEvent* event) {
    // Centred on the screen rather than over the main window.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

} // namespace zunavrex
