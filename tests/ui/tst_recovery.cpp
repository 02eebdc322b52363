// The recovery file on real files: editors started as child processes, changed through their
// widgets and killed with SIGKILL, then a new editor offered their work; two editors at once;
// the file following the history, saves, New and closing; a folder that cannot be written.

#include "editor_fixture.h"

#include "model/program_file.h"
#include "ui/recovery_file.h"
#include "ui/text_edge.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstring>

using namespace zunavrex;

namespace {

using Kind = ScriptedDesktop::Kind;

const char* const kChildFlag = "--editor-child";

// The changes an editor makes before it is killed, by the script's name.
void Script(Editor& e, const QString& which) {
    if (which == QLatin1String("a")) {
        e.ChooseAction(4);
        e.Type("EditDelais", QStringLiteral("150"));
        e.Insert();
        e.ChooseAction(0);
        e.SetChecked("CheckDC1", true);
        e.SetChecked("RadioDC1Plus", true);
        e.Insert();
        e.ChooseProgram(4);
        e.ChooseAction(5);
        e.Type("EditLabel", QStringLiteral("Étape"));
        e.Insert();
        e.Delete(); // and back again
        e.Action(QStringLiteral("Annuler1"))->trigger();
    } else {
        e.ChooseProgram(1);
        for (int i = 0; i < 3; ++i)
            e.InsertEnd();
    }
}

// What the script leaves in the programs, made by an editor without a recovery file.
ProgramSet Expected(const QString& which) {
    Editor e;
    Script(e, which);
    return e.programs;
}

QByteArray Encoded(const ProgramSet& set) {
    const std::string bytes = EncodeProgramFile(set);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool Same(const ProgramSet& a, const ProgramSet& b) {
    return Encoded(a) == Encoded(b);
}

void NameTheApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("zunavrex"));
    QCoreApplication::setApplicationName(QStringLiteral("zunavrex"));
}

// The child: the editor with its recovery file in the default folder, as the editor starts,
// changed by the script; it says "ready" once the recovery file is written, then waits.
int RunChild(int argc, char** argv) {
    QApplication app(argc, argv);
    NameTheApplication();
    RecoveryFile recovery(RecoveryFile::DefaultFolder());
    Editor e;
    e.form.UseRecovery(&recovery);
    Script(e, QString::fromLatin1(argv[2]));
    recovery.Flush();
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::vector<std::unique_ptr<QProcess>> children_;

    QProcess* StartEditor(const QString& script) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("TMPDIR"), home_.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child->setProcessEnvironment(env);
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QCoreApplication::applicationFilePath(), {QLatin1String(kChildFlag), script});
        if (!child->waitForStarted(10000)) return nullptr;
        while (!child->canReadLine())
            if (!child->waitForReadyRead(20000)) return nullptr;
        if (child->readLine() != "ready\n") return nullptr;
        children_.push_back(std::move(child));
        return children_.back().get();
    }

    static QString FileOf(const QProcess* child) {
        return QDir(RecoveryFile::DefaultFolder())
            .filePath(QStringLiteral("recovery-%1.pgm").arg(child->processId()));
    }

    static void Kill(QProcess* child) {
        child->kill(); // SIGKILL: nothing of the editor runs any more
        QVERIFY(child->waitForFinished(10000));
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);
    }

  private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        // The default folder, for this process and its children alike.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))));
        NameTheApplication();
    }

    void cleanup() {
        for (auto& child : children_) {
            child->kill();
            child->waitForFinished(10000);
        }
        children_.clear();
        QDir(RecoveryFile::DefaultFolder()).removeRecursively();
    }

    void killedEditorIsRecovered() {
        QProcess* child = StartEditor(QStringLiteral("a"));
        QVERIFY(child);
        const ProgramSet expected = Expected(QStringLiteral("a"));
        const QString left = FileOf(child);
        QCOMPARE(ReadAll(left), Encoded(expected));
        Kill(child);

        RecoveryFile recovery(RecoveryFile::DefaultFolder());
        QCOMPARE(recovery.StaleFiles(), QStringList{QFileInfo(left).absoluteFilePath()});
        Editor e;
        e.form.UseRecovery(&recovery);
        e.desktop.confirmations.push_back(true);
        QVERIFY(e.form.OfferRecovery());
        const auto asked = e.desktop.Of(Kind::Confirmation);
        QCOMPARE(asked.size(), std::size_t{1});
        QCOMPARE(asked[0].text, QStringLiteral("Des modifications non enregistrées ont été "
                                               "retrouvées. Voulez-vous les récupérer ?"));
        QCOMPARE(e.desktop.Errors(), QStringList());
        QVERIFY(Same(e.programs, expected));
        QVERIFY(e.state.Modified);
        QCOMPARE(e.state.CurrentProgram, 0);
        QCOMPARE(e.ListingLines(),
                 (QStringList{"ligne:1 ->Attente : 150 (ms)", "ligne:2 ->Moteur : DC1(+)"}));
        QVERIFY(!e.Action("Annuler1")->isEnabled());
        // The work moved into this editor's own file.
        QVERIFY(!QFileInfo::exists(left));
        QCOMPARE(ReadAll(recovery.Path()), Encoded(expected));
        QVERIFY(recovery.StaleFiles().isEmpty());

        // Closing, with the loss confirmed, leaves nothing to recover.
        e.desktop.confirmations.push_back(true);
        QVERIFY(e.form.close());
        QVERIFY(!QFileInfo::exists(recovery.Path()));
    }

    void twoEditorsKeepSeparateFiles() {
        QProcess* a = StartEditor(QStringLiteral("a"));
        QProcess* b = StartEditor(QStringLiteral("b"));
        QVERIFY(a && b);
        const QString fileA = FileOf(a);
        const QString fileB = FileOf(b);
        QVERIFY(fileA != fileB);
        QCOMPARE(ReadAll(fileA), Encoded(Expected(QStringLiteral("a"))));
        QCOMPARE(ReadAll(fileB), Encoded(Expected(QStringLiteral("b"))));
        RecoveryFile recovery(RecoveryFile::DefaultFolder());
        // Both still run: nothing is offered.
        QVERIFY(recovery.StaleFiles().isEmpty());
        {
            Editor e;
            e.form.UseRecovery(&recovery);
            QVERIFY(!e.form.OfferRecovery());
            QVERIFY(e.desktop.requests.empty());
        }

        Kill(b);
        QCOMPARE(recovery.StaleFiles(), QStringList{QFileInfo(fileB).absoluteFilePath()});
        Kill(a);
        QCOMPARE(recovery.StaleFiles().size(), 2);
        // Cancel removes each file and keeps the editor empty.
        Editor e;
        e.form.UseRecovery(&recovery);
        QVERIFY(!e.form.OfferRecovery());
        QCOMPARE(e.desktop.Of(Kind::Confirmation).size(), std::size_t{2});
        QVERIFY(!QFileInfo::exists(fileA));
        QVERIFY(!QFileInfo::exists(fileB));
        QCOMPARE(e.programs.TotalLines(), std::size_t{0});
        QVERIFY(!e.state.Modified);
    }

    void fileFollowsTheHistory() {
        QTemporaryDir folder;
        RecoveryFile recovery(folder.path());
        Editor e;
        e.form.UseRecovery(&recovery);
        const auto written = [&] {
            recovery.Flush();
            return QFileInfo::exists(recovery.Path()) &&
                   ReadAll(recovery.Path()) == Encoded(e.programs);
        };
        QVERIFY(!QFileInfo::exists(recovery.Path()));
        e.InsertEnd();
        QVERIFY(written());
        e.InsertEnd();
        QVERIFY(written());
        e.Action("Annuler1")->trigger();
        QVERIFY(written());
        e.Action("Annuler1")->trigger(); // back to the empty set it started with
        recovery.Flush();
        QVERIFY(!QFileInfo::exists(recovery.Path()));
        e.Action("Retablir1")->trigger();
        QVERIFY(written());

        e.desktop.fileNames.push_back(e.Path("saved.pgm"));
        e.Action("Enregistrersous1")->trigger();
        QVERIFY(!QFileInfo::exists(recovery.Path()));
        e.InsertEnd();
        QVERIFY(written());
        e.desktop.confirmations.push_back(true);
        e.Action("Nouveau1")->trigger();
        QVERIFY(!QFileInfo::exists(recovery.Path()));
        e.InsertEnd();
        QVERIFY(written());
        e.desktop.fileNames.push_back(e.Path("saved.pgm"));
        e.desktop.confirmations.push_back(true);
        e.Action("Ouvrir1")->trigger();
        QVERIFY(!QFileInfo::exists(recovery.Path()));
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    void windowGoneWithoutClosingKeepsTheWork() {
        QTemporaryDir folder;
        RecoveryFile recovery(folder.path());
        {
            Editor e;
            e.form.UseRecovery(&recovery);
            e.InsertEnd();
            recovery.Flush();
        }
        recovery.Flush();
        QVERIFY(QFileInfo::exists(recovery.Path()));
    }

    void unwritableFolderIsSaidOnceAndEditingGoesOn() {
        QTemporaryDir dir;
        const QString notAFolder = dir.filePath(QStringLiteral("file"));
        QVERIFY(WriteAll(notAFolder, "x"));
        RecoveryFile recovery(notAFolder);
        Editor e;
        e.form.UseRecovery(&recovery);
        for (int i = 0; i < 3; ++i) {
            e.InsertEnd();
            recovery.Flush();
        }
        QTRY_COMPARE(e.desktop.Errors().size(), 1);
        QTest::qWait(50); // the later failures arrive too, and are not shown
        QCOMPARE(e.desktop.Errors().size(), 1);
        QVERIFY(e.desktop.Errors()[0].contains(
            QStringLiteral("Impossible d'écrire le fichier de récupération")));
        QCOMPARE(e.desktop.Of(ScriptedDesktop::Kind::Error).back().detail,
                 recovery.Path() + QStringLiteral(" : un élément du chemin n'est pas un dossier"));
        QCOMPARE(e.programs.Count(0), 3);
    }

    void runningIsToldApart() {
        QVERIFY(RecoveryFile::IsRunning(QCoreApplication::applicationPid()));
        QProcess done;
        done.start(QStringLiteral("true"), {});
        QVERIFY(done.waitForFinished(10000));
        QVERIFY(!RecoveryFile::IsRunning(done.processId()));
        QVERIFY(!RecoveryFile::IsRunning(0));
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kChildFlag) == 0) return RunChild(argc, argv);
    QApplication app(argc, argv);
    RecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
