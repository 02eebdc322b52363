/*
 * Lays out a fixed-size report dialog and fills its list from the verifier whenever the program
 * shows it. The programs are held by reference, so they must outlive the dialog, and each showing
 * reads their current state.
 */
#include "verification_window.h"

#include "listing_box.h"
#include "text_edge.h"
#include "verify.h"
#include "window_font.h"

#include <QPushButton>
#include <QShowEvent>
#include <QStringList>

namespace zunavrex {

TForm3::TForm3(const ProgramSet& programs, QWidget* parent) : QDialog(parent), programs_(programs) {
    setObjectName(QStringLiteral("Form3"));
    // The escape is é in code page 1252; it ends before the "r", which is no hex digit.
    setWindowTitle(FromCp1252("V\xE9rification des programmes"));
    setFont(WindowFont());
    // An outer size of 494 x 278 leaves this client area inside the frame and the title bar.
    resize(486, 251);
    move(297, 188);

    ListBox1 = new ListingBox(this, "ListBox1");
    ListBox1->setGeometry(16, 16, 457, 193);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(208, 216, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising, and
    // do not run the verifier again.
    if (!event->spontaneous()) FormShow();
}

void TForm3::FormShow() {
    QStringList lines;
    for (const std::string& line : Verify(programs_).lines)
        lines << FromCp1252(line);
    ListBox1->SetLines(lines);
}

} // namespace zunavrex
