// The windows on a real screen's size, given to the offscreen platform by a screen file
// (1280×800, a classroom's laptop; 1024×600, a small one): every window is whole on the
// screen, and the second windows leave the main window's listing in view.

#include "editor_fixture.h"

#include <QGuiApplication>
#include <QScreen>

using namespace zunavrex;

namespace {

QRect Available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect ListingFrame(Editor& e) {
    ListingBox* box = e.Listing();
    return QRect(box->mapToGlobal(QPoint(0, 0)), box->size());
}

} // namespace

class ScreensTest : public QObject {
    Q_OBJECT

  private slots:
    void theScreenIsTheOneGiven() {
        const QSize size = Available().size();
        QVERIFY2(size == QSize(1280, 800) || size == QSize(1024, 600),
                 qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    }

    void theMainWindowIsWholeOnTheScreen() {
        Editor e;
        QVERIFY(QTest::qWaitForWindowExposed(&e.form));
        QVERIFY2(Available().contains(e.form.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(e.form.frameGeometry().x())
                                .arg(e.form.frameGeometry().y())
                                .arg(e.form.frameGeometry().width())
                                .arg(e.form.frameGeometry().height())));
        // Its controls at their written places all the same.
        QCOMPARE(e.Listing()->geometry(), QRect(480, 88, 265, 321));
    }

    void theFindingsOpenBesideTheListing() {
        Editor e;
        QVERIFY(QTest::qWaitForWindowExposed(&e.form));
        e.Action(QStringLiteral("Analyserlesprogrammes1"))->trigger();
        auto* findings = e.form.findChild<QDialog*>(QStringLiteral("FindingsWindow"));
        QVERIFY(findings);
        QVERIFY(QTest::qWaitForWindowExposed(findings));
        QVERIFY(Available().contains(findings->frameGeometry()));
        QVERIFY(Available().contains(e.form.frameGeometry()));
        QVERIFY(!findings->frameGeometry().intersects(ListingFrame(e)));
        QVERIFY(findings->width() >= 380);
    }
};

QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
