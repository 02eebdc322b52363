// The windows on a real screen's size, given to the offscreen platform by a screen file
// (1280×800, a classroom's laptop; 1024×600, a small one): every window is whole on the
// screen, and the second windows leave the main window's listing in view.

#include "editor_fixture.h"

#include "ui/simulation/simulation_window.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <cstdio>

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
        // With SHOT_DIR set, the windows as they are drawn, to look at.
        if (qEnvironmentVariableIsSet("SHOT_DIR")) {
            findings->grab().save(qEnvironmentVariable("SHOT_DIR") + "/findings.png");
            e.Action(QStringLiteral("Guide1"))->trigger();
            QWidget* guide = e.form.findChild<QWidget*>(QStringLiteral("GuideWindow"));
            QVERIFY(guide);
            guide->findChild<QLineEdit*>(QStringLiteral("GuideSearch"))->setText(
                QStringLiteral("Ce qu'il faut corriger"));
            QTest::keyClick(guide->findChild<QLineEdit*>(QStringLiteral("GuideSearch")),
                            Qt::Key_Return);
            guide->grab().save(qEnvironmentVariable("SHOT_DIR") + "/guide.png");
        }
    }

    // The Simulation window on the screen, the listing it lights in view, its comparison's
    // sentence inside the screen, and the two timelines named by their files.
    void theSimulationFitsBesideTheListing() {
        Editor e;
        QVERIFY(QTest::qWaitForWindowExposed(&e.form));
        const QString examples = QStringLiteral(ZUNAVREX_BIN_DIR) + QStringLiteral("/examples/");
        e.desktop.fileNames = {examples + QStringLiteral("02-deux-moteurs.pgm")};
        e.Action(QStringLiteral("Ouvrir1"))->trigger();
        QCOMPARE(e.desktop.Errors(), QStringList());
        e.Action(QStringLiteral("SimulerPgm1"))->trigger();
        auto* sim = e.form.findChild<SimulationWindow*>();
        QVERIFY(sim);
        QVERIFY(QTest::qWaitForWindowExposed(sim));
        const auto whole = [](const QWidget* w) {
            return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        };
        const auto report = [](const QRect& r) {
            return qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
        };
        QVERIFY2(Available().contains(sim->frameGeometry()), report(sim->frameGeometry()));
        QVERIFY2(Available().contains(e.form.frameGeometry()), report(e.form.frameGeometry()));
        QVERIFY2(!sim->frameGeometry().intersects(ListingFrame(e)), report(sim->frameGeometry()));
        // Every control shows whole inside the window.
        for (QPushButton* button : sim->findChildren<QPushButton*>())
            QVERIFY2(sim->rect().contains(QRect(button->mapTo(sim, QPoint(0, 0)), button->size())),
                     qPrintable(button->objectName()));

        QTest::mouseClick(sim->findChild<QPushButton*>(QStringLiteral("RunToEndButton")),
                          Qt::LeftButton);
        QVERIFY(sim->findChild<QLabel*>(QStringLiteral("ReplayTime"))->text() !=
                QStringLiteral("t = 0,000 s"));
        e.desktop.fileNames = {examples + QStringLiteral("01-premier-programme.pgm")};
        QTest::mouseClick(sim->findChild<QPushButton*>(QStringLiteral("CompareButton")),
                          Qt::LeftButton);
        QCOMPARE(e.desktop.Errors(), QStringList());
        auto* result = sim->findChild<QLabel*>(QStringLiteral("CompareResult"));
        QTRY_VERIFY(result->isVisible());
        QTRY_VERIFY2(Available().contains(sim->frameGeometry()), report(sim->frameGeometry()));
        QVERIFY2(Available().contains(whole(result)), report(whole(result)));
        QVERIFY(result->height() > 0);
        QCOMPARE(sim->findChild<QLabel*>(QStringLiteral("TimelineALabel"))->text(),
                 QStringLiteral("A : 02-deux-moteurs.pgm"));
        QCOMPARE(sim->findChild<QLabel*>(QStringLiteral("TimelineBLabel"))->text(),
                 QStringLiteral("B : 01-premier-programme.pgm"));
        if (qEnvironmentVariableIsSet("SHOT_DIR")) {
            sim->grab().save(qEnvironmentVariable("SHOT_DIR") + "/sim.png");
            e.form.grab().save(qEnvironmentVariable("SHOT_DIR") + "/main.png");
            qWarning() << sim->frameGeometry() << e.form.frameGeometry() << ListingFrame(e);
        }
    }
};

// The offscreen platform reads the name of its screen file as Latin-1, so a checkout under a
// path with accents would hide the file from it: the file given in ZUNAVREX_SCREEN_FILE is
// copied to a folder of plain letters first, and the platform named with that copy.
int main(int argc, char** argv) {
    QTemporaryDir plain(QStringLiteral("/tmp/zunavrex-screen-XXXXXX"));
    const QByteArray given = qgetenv("ZUNAVREX_SCREEN_FILE");
    if (!given.isEmpty()) {
        const QString copy = plain.filePath(QStringLiteral("screen.json"));
        if (!plain.isValid() || !QFile::copy(QFile::decodeName(given), copy)) {
            fprintf(stderr, "cannot copy the screen file %s\n", given.constData());
            return 2;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(copy));
    }
    QApplication app(argc, argv);
    QTEST_DISABLE_KEYPAD_NAVIGATION
    ScreensTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screens.moc"
