#include "ui/dialogs/verification_window.h"

#include "compiler/verify.h"
#include "editor/text_edge.h"
#include "ui/desktop/ui_texts.h"
#include "ui/desktop/window_font.h"
#include "ui/listing/listing_box.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QShowEvent>
#include <QStringList>

namespace zunavrex {

TForm3::TForm3(const ProgramSet& programs, QWidget* parent) : QDialog(parent), programs_(programs) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(ui_texts::VerificationTitle());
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
    connect(ListBox1, &ListingBox::LineChosen, this, &TForm3::ChooseLine);
    // A line wider than the list is cut short, position included: the pointer shows it whole.
    ListBox1->setMouseTracking(true);
    connect(ListBox1, &QAbstractItemView::entered, this,
            [this](const QModelIndex& index) { ListBox1->setToolTip(index.data().toString()); });
    // F1: the guide's paragraph about the selected line.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this,
            [this] { emit GuideAsked(ListBox1->Line(ListBox1->CurrentRow())); });
}

void TForm3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TForm3::FormShow() {
    QStringList lines;
    for (const std::string& line : Verify(programs_).lines)
        lines << ShownCp1252(line);
    ListBox1->SetLines(lines);
}

void TForm3::ChooseLine(int row) {
    // The last position on the line: the verifier and the analysis both end with it.
    static const QRegularExpression position(
        QStringLiteral("\\(pgm:(\\d{1,2}) (?:ligne|line):(\\d{1,9})\\)"));
    QRegularExpressionMatch last;
    for (auto it = position.globalMatch(ListBox1->Line(row)); it.hasNext();)
        last = it.next();
    if (!last.hasMatch()) return;
    const int program = last.captured(1).toInt();
    if (program >= kProgramCount) return;
    accept();
    emit PositionChosen(program, last.captured(2).toInt());
}

} // namespace zunavrex
