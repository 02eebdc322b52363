/*
 * Builds a fixed-size box with a sunken frame, three captions and an OK button, all placed by
 * pixel. The constructor does the whole setup, and each showing moves the box to the middle of its
 * screen.
 */
#include "about_box.h"

#include "text_edge.h"
#include "window_font.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace zunavrex {

namespace {

// The caption is in Cp1252 bytes and the parent owns the label.
QLabel* StaticText(QWidget* parent, const char* name, int left, int top, const char* caption) {
    auto* label = new QLabel(FromCp1252(caption), parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

TOKRightDlg::TOKRightDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowContextHelpButtonHint) {
    setObjectName(QStringLiteral("OKRightDlg"));
    setWindowTitle(QStringLiteral("A Propos ..."));
    // The font comes before the labels: they inherit it and take their size from it once, when
    // created.
    setFont(WindowFont());
    setFixedSize(296, 179);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(8, 8, 281, 161);
    StaticText(this, "ProductName", 104, 24, "Zunavrex Version 1.0");
    // The literal is cut after \xC9 because the d that follows is a hexadecimal digit and would be
    // read as part of the escape.
    StaticText(this, "Comments", 96, 56,
               "\xC9"
               "diteur et compilateur");
    StaticText(this, "Comments2", 88, 96, "des programmes du robot");

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(116, 136, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TOKRightDlg::showEvent(QShowEvent* event) {
    // Centred on the screen rather than over the main window.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

} // namespace zunavrex
