// The listings: every line readable whole (the rows as wide as the widest line, a horizontal
// scroll bar over it, the text as a tool tip), and a selection that only the commands change.

#include "editor_fixture.h"

#include <memory>

#include "ui/listing/listing_row_delegate.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QToolTip>

using namespace zunavrex;

namespace {

const QString kLongLabel = QString(40, QLatin1Char('W'));

// True when `row` is drawn whole, without the elision mark, once scrolled to its right end.
void CheckReadableWhole(ListingBox* box, int row) {
    const QString text = box->Line(row);
    const int textWidth = box->fontMetrics().horizontalAdvance(text);
    const int margins =
        2 * (box->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, box) + 1);
    const QScrollBar* bar = box->horizontalScrollBar();
    QVERIFY2(textWidth > box->viewport()->width(), "the line fits without scrolling");
    QTRY_VERIFY(bar->isVisible());
    QVERIFY2(bar->maximum() + bar->pageStep() >= textWidth + margins,
             qPrintable(QStringLiteral("range %1 + %2, line %3")
                            .arg(bar->maximum())
                            .arg(bar->pageStep())
                            .arg(textWidth)));
    QVERIFY(box->visualRect(box->model()->index(row, 0)).width() >= textWidth + margins);
    // The whole line first; the findings of the line, if any, after it.
    QVERIFY(box->model()->index(row, 0).data(Qt::ToolTipRole).toString().startsWith(text));
}

// Lines of the main window's current program: ends around one call to a long label.
void FillWithCall(Editor& e, int before, int after) {
    for (int i = 0; i < before; ++i)
        e.InsertEnd();
    e.ChooseAction(6);
    e.Type("EditLabel", kLongLabel);
    e.Insert();
    for (int i = 0; i < after; ++i)
        e.InsertEnd();
}

} // namespace

class ListingBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void longLineInTheListing_data() {
        QTest::addColumn<int>("before");
        QTest::newRow("first line") << 0;
        QTest::newRow("in the middle") << 20;
        QTest::newRow("last line") << 40;
    }
    void longLineInTheListing() {
        QFETCH(int, before);
        Editor e;
        FillWithCall(e, before, 40 - before);
        QCOMPARE(e.Listing()->Line(before),
                 "ligne:" + QString::number(before + 1) + " ->Appel sous pgm :" + kLongLabel);
        QCOMPARE(e.Listing()->WidestRow(), before);
        CheckReadableWhole(e.Listing(), before);
    }

    // The report line on a long label keeps its "(pgm:P ligne:L)" in reach.
    void longReportLineInTheVerificationWindow() {
        Editor e;
        FillWithCall(e, 3, 0);
        bool checked = false;
        e.desktop.whileModal = [&](QDialog& dialog) {
            auto* box = dialog.findChild<ListingBox*>(QStringLiteral("ListBox1"));
            QVERIFY(box->Line(1).endsWith(QStringLiteral("(pgm:0 ligne:4)")));
            QCOMPARE(box->WidestRow(), 1);
            CheckReadableWhole(box, 1);
            checked = true;
        };
        e.Action("Verifier1")->trigger();
        QVERIFY(checked);
    }

    // A compiler report line appended after a refresh widens the rows too.
    void appendedLineWidensTheRows() {
        Editor e;
        e.InsertEnd();
        QVERIFY(!e.Listing()->horizontalScrollBar()->isVisible());
        e.form.AppendReportLine(std::string("Label non d\xE9"
                                            "fini : ") +
                                std::string(40, 'W') + " (pgm:0 ligne:1)");
        QCOMPARE(e.Listing()->WidestRow(), 1);
        CheckReadableWhole(e.Listing(), 1);
        e.form.RefreshListing();
        QCOMPARE(e.Listing()->WidestRow(), 0);
        QTRY_VERIFY(!e.Listing()->horizontalScrollBar()->isVisible());
    }

    void toolTipShowsTheWholeLine() {
        Editor e;
        FillWithCall(e, 2, 0);
        ListingBox* box = e.Listing();
        const QPoint at = box->visualRect(box->model()->index(2, 0)).topLeft() + QPoint(20, 6);
        QHelpEvent help(QEvent::ToolTip, at, box->viewport()->mapToGlobal(at));
        QApplication::sendEvent(box->viewport(), &help);
        QTRY_VERIFY(QToolTip::text().startsWith(box->Line(2)));
        QToolTip::hideText();
    }

    // Gestures that a list with single selection must not let empty it; the next ">>" then
    // inserts after the selected line, not at the top.
    void selectionStays_data() {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("click below the last line") << "below";
        QTest::newRow("Ctrl+click on the selected line") << "ctrl-click";
        QTest::newRow("Ctrl+Space") << "ctrl-space";
        QTest::newRow("Space") << "space";
    }
    void selectionStays() {
        QFETCH(QString, gesture);
        Editor e;
        for (int i = 0; i < 3; ++i)
            e.InsertEnd();
        e.SelectRow(1);
        QCOMPARE(e.SelectedRow(), 1);
        ListingBox* box = e.Listing();
        const QRect line = box->visualRect(box->model()->index(1, 0));
        if (gesture == "below")
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(20, 13 * 3 + 40));
        else if (gesture == "ctrl-click")
            QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ControlModifier, line.center());
        else if (gesture == "ctrl-space")
            QTest::keyClick(box, Qt::Key_Space, Qt::ControlModifier);
        else
            QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(e.SelectedRow(), 1);
        e.ChooseAction(7); // return, told apart from the ends
        e.Insert();
        QCOMPARE(e.ListingLines().at(2), QStringLiteral("ligne:3 ->Retour de sous pgm"));
        QCOMPARE(e.SelectedRow(), 2);
    }

    // The commands that refresh or delete still set the selection as before.
    void commandsStillChangeIt() {
        Editor e;
        for (int i = 0; i < 3; ++i)
            e.InsertEnd();
        e.SelectRow(0);
        e.Delete();
        QCOMPARE(e.SelectedRow(), 1); // the last line, after the refresh
        e.form.RefreshListing();
        QCOMPARE(e.SelectedRow(), 1);
        e.ChooseProgram(3);
        QCOMPARE(e.SelectedRow(), -1); // an empty program has nothing to select
    }

    // The listing draws its rows itself, the text laid out once; what it draws must be what the
    // style draws for the same rows: marks, a selected block, the current line, a disabled box.
    void rowsDrawnAsTheStyleDrawsThem_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("margin");
        QTest::addColumn<bool>("enabled");
        for (const char* style : {"Fusion", "Windows"}) {
            QTest::addRow("%s, marks", style) << QString::fromLatin1(style) << true << true;
            QTest::addRow("%s, no marks", style) << QString::fromLatin1(style) << false << true;
            QTest::addRow("%s, disabled", style) << QString::fromLatin1(style) << true << false;
        }
    }
    void rowsDrawnAsTheStyleDrawsThem() {
        QFETCH(QString, style);
        QFETCH(bool, margin);
        QFETCH(bool, enabled);
        std::unique_ptr<QStyle> drawing(QStyleFactory::create(style));
        QVERIFY(drawing);
        QWidget window;
        ListingBox box(&window, "Listing");
        box.setStyle(drawing.get());
        box.setSelectionMode(QAbstractItemView::ExtendedSelection);
        box.resize(260, 200);
        if (margin) box.ShowMarkMargin();
        QStringList lines;
        for (int i = 1; i <= 20; ++i)
            lines << QStringLiteral("ligne:%1 ->Attente : %2 (ms) \u00e9\u00e8").arg(i).arg(i * 37);
        box.SetLines(lines);
        std::vector<LineMark> marks(7);
        marks[1].finding = LineMark::Finding::Error;
        marks[4].finding = LineMark::Finding::Warning;
        marks[6].breakpoint = true;
        box.SetMarks(marks);
        box.SelectRange(3, 7, 5);
        box.setEnabled(enabled);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box.setFocus();
        const QImage ours = box.grab().toImage();

        // The style's own drawing, with the listing's row size.
        class StyleDrawn final : public QStyledItemDelegate {
          public:
            explicit StyleDrawn(QAbstractItemDelegate* sized) : sized_(sized) {}
            QSize sizeHint(const QStyleOptionViewItem& option,
                           const QModelIndex& index) const override {
                return sized_->sizeHint(option, index);
            }

          private:
            QAbstractItemDelegate* sized_;
        };
        QAbstractItemDelegate* listing = box.itemDelegate();
        QVERIFY(dynamic_cast<ListingRowDelegate*>(listing));
        StyleDrawn reference(listing);
        box.setItemDelegate(&reference);
        const QImage theirs = box.grab().toImage();
        box.setItemDelegate(listing);
        QCOMPARE(ours.size(), theirs.size());
        QVERIFY(ours == theirs);
    }
};

QTEST_MAIN(ListingBoxTest)
#include "tst_listing_box.moc"
