// The tool bar's icons: the editor's own set on a desktop without an icon theme, and a theme's
// icon only for the commands it names exactly.

#include "editor_fixture.h"
#include "ui/desktop/tool_icons.h"

#include <QDir>
#include <QImage>
#include <QPainter>

using namespace zunavrex;

namespace {

struct ToolIconRow {
    const char* action;
    const char* own;
    bool themed; // a theme icon names exactly this command
};

const ToolIconRow kIcons[] = {
    {"Nouveau1", "new", true},
    {"Ouvrir1", "open", true},
    {"Enregistrersous1", "save-as", true},
    {"Imprimerlepgmencours1", "print", true},
    {"Imprimertouslespgms1", "print-all", false},
    {"Quitter1", "quit", true},
    {"Verifier1", "verify", false},
    {"Compiler1", "compile", false},
    {"Apropos1", "about", true},
};

QImage Drawn(const QIcon& icon) {
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A theme of one-colour squares for the names it is given, in `dir`.
void WriteTheme(const QString& dir, const QStringList& names) {
    QDir(dir).mkpath(QStringLiteral("test/16x16/actions"));
    WriteAll(dir + QStringLiteral("/test/index.theme"),
             "[Icon Theme]\nName=test\nDirectories=16x16/actions\n\n"
             "[16x16/actions]\nSize=16\nType=Fixed\n");
    QImage square(16, 16, QImage::Format_ARGB32);
    square.fill(Qt::magenta);
    for (const QString& name : names)
        QVERIFY(square.save(dir + QStringLiteral("/test/16x16/actions/") + name + ".png"));
}

} // namespace

class ToolIconsTest : public QObject {
    Q_OBJECT

  private slots:
    void ownIconsWithoutTheme_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("own");
        for (const ToolIconRow& row : kIcons)
            QTest::newRow(row.action) << row.action << row.own;
    }
    void ownIconsWithoutTheme() {
        QFETCH(QString, action);
        QFETCH(QString, own);
        QIcon::setThemeName(QString());
        Editor e;
        const QImage own16 = Drawn(OwnToolIcon(own.toLatin1().constData()));
        // Drawn from the resource: not empty, and not all one colour.
        QCOMPARE(own16.size(), QSize(16, 16));
        int opaque = 0;
        QSet<QRgb> colours;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                if (qAlpha(own16.pixel(x, y)) > 128) ++opaque;
                colours.insert(own16.pixel(x, y));
            }
        QVERIFY2(opaque > 40, qPrintable(QString::number(opaque)));
        QVERIFY(colours.size() > 3);
        QCOMPARE(Drawn(e.Action(action)->icon()), own16);
    }

    // The theme has every name the commands used to borrow; only the exact ones are taken.
    void themeIconOnlyWhereExact() {
        QTemporaryDir themes;
        const QStringList exact = {"document-new",   "document-open",    "document-save-as",
                                   "document-print", "application-exit", "help-about"};
        WriteTheme(themes.path(), exact + QStringList{"document-print-preview",
                                                      "tools-check-spelling", "system-run"});
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("test"));
        {
            Editor e;
            for (const ToolIconRow& row : kIcons) {
                const QImage drawn = Drawn(e.Action(row.action)->icon());
                QCOMPARE(drawn.pixel(8, 8) == QColor(Qt::magenta).rgb(), row.themed);
                if (!row.themed) QCOMPARE(drawn, Drawn(OwnToolIcon(row.own)));
            }
        }
        QIcon::setThemeName(QString());
    }
};

QTEST_MAIN(ToolIconsTest)
#include "tst_tool_icons.moc"
