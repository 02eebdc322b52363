// The recovery file on real files: editors started as child processes, changed through their
// widgets and killed with SIGKILL, then a new editor offered their work; two editors at once,
// also in PID namespaces of their own where both have the same process id; the file following
// the history, saves, New and closing; a folder that cannot be written; the name of the file
// the work came from kept and given back; a stale file taken over only once it is safe.

#include "editor_fixture.h"

#include "editor/recovery_file.h"
#include "editor/text_edge.h"
#include "model/program_file.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSemaphore>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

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
// changed by the script; it says "ready" and its recovery file's path once that file is
// written, then waits.
int RunChild(int argc, char** argv) {
    QApplication app(argc, argv);
    NameTheApplication();
    RecoveryFile recovery(RecoveryFile::DefaultFolder());
    Editor e;
    e.form.UseRecovery(&recovery);
    Script(e, QString::fromLatin1(argv[2]));
    recovery.Flush();
    std::printf("ready %s\n", QFile::encodeName(recovery.Path()).constData());
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::vector<std::unique_ptr<QProcess>> children_;
    std::map<const QProcess*, QString> files_;

    // With `pidNamespace`, the editor runs in a PID namespace of its own (where it is process 1).
    QProcess* StartEditor(const QString& script, bool pidNamespace = false) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("TMPDIR"), home_.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child->setProcessEnvironment(env);
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QStringList editor = {QCoreApplication::applicationFilePath(),
                                    QLatin1String(kChildFlag), script};
        if (pidNamespace)
            child->start(QStringLiteral("unshare"),
                         QStringList{QStringLiteral("--pid"), QStringLiteral("--fork"),
                                     QStringLiteral("--kill-child")} +
                             editor);
        else
            child->start(editor[0], editor.mid(1));
        if (!child->waitForStarted(10000)) return nullptr;
        while (!child->canReadLine())
            if (!child->waitForReadyRead(20000)) return nullptr;
        const QByteArray line = child->readLine();
        if (!line.startsWith("ready ")) return nullptr;
        files_[child.get()] = QFile::decodeName(line.mid(6).chopped(1));
        children_.push_back(std::move(child));
        return children_.back().get();
    }

    QString FileOf(const QProcess* child) const { return files_.at(child); }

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
        files_.clear();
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
        e.desktop.choices.push_back(0); // OK
        QVERIFY(e.form.OfferRecovery());
        const auto asked = e.desktop.Of(Kind::Choice);
        QCOMPARE(asked.size(), std::size_t{1});
        QCOMPARE(asked[0].caption, QStringLiteral("Récupération"));
        QCOMPARE(asked[0].text, QStringLiteral("Des modifications non enregistrées ont été "
                                               "retrouvées. Voulez-vous les récupérer ?\n"
                                               "« Annuler » les garde pour le prochain démarrage, "
                                               "« Supprimer » les efface."));
        // Enter keeps the file.
        QCOMPARE(asked[0].detail, QStringLiteral("OK|[Annuler]|Supprimer"));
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
        // "Annuler" (or Escape) keeps each file for the next start; "Supprimer" removes it. The
        // editor stays empty.
        {
            Editor e;
            e.form.UseRecovery(&recovery);
            QVERIFY(!e.form.OfferRecovery());
            QCOMPARE(e.desktop.Of(Kind::Choice).size(), std::size_t{2});
            QVERIFY(QFileInfo::exists(fileA));
            QVERIFY(QFileInfo::exists(fileB));
            QCOMPARE(e.programs.TotalLines(), std::size_t{0});
        }
        Editor e;
        e.form.UseRecovery(&recovery);
        e.desktop.choices = {2, 2};
        QVERIFY(!e.form.OfferRecovery());
        QVERIFY(!QFileInfo::exists(fileA));
        QVERIFY(!QFileInfo::exists(fileB));
        QCOMPARE(e.programs.TotalLines(), std::size_t{0});
        QVERIFY(!e.state.Modified);
    }

    // Both editors are process 1 of their namespace: their files still differ, neither is
    // offered while it runs, and a killed one is offered alone.
    void editorsInPidNamespacesKeepSeparateFiles() {
        if (::geteuid() != 0) QSKIP("PID namespaces need root here");
        QProcess* a = StartEditor(QStringLiteral("a"), true);
        QProcess* b = StartEditor(QStringLiteral("b"), true);
        if (!a || !b) QSKIP("no PID namespace could be made");
        const QString fileA = FileOf(a);
        const QString fileB = FileOf(b);
        QVERIFY(fileA != fileB);
        QCOMPARE(ReadAll(fileA), Encoded(Expected(QStringLiteral("a"))));
        QCOMPARE(ReadAll(fileB), Encoded(Expected(QStringLiteral("b"))));
        RecoveryFile recovery(RecoveryFile::DefaultFolder());
        QVERIFY(recovery.StaleFiles().isEmpty());
        QVERIFY(!RecoveryFile::Delete(fileA));
        QVERIFY(!recovery.TakeOver(fileA));
        QVERIFY(QFileInfo::exists(fileA));
        Kill(a); // the editor itself ends just after
        QTRY_COMPARE(recovery.StaleFiles(), QStringList{QFileInfo(fileA).absoluteFilePath()});
        QCOMPARE(ReadAll(fileB), Encoded(Expected(QStringLiteral("b"))));
    }

    // A file named after a process id, as earlier editors named theirs, whose number now
    // belongs to a live process (here this one), is offered since no one holds it.
    void fileOfALiveProcessNumberIsOffered() {
        QTemporaryDir folder;
        const QString old =
            QDir(folder.path())
                .filePath(
                    QStringLiteral("recovery-%1.pgm").arg(QCoreApplication::applicationPid()));
        QVERIFY(WriteAll(old, Encoded(Expected(QStringLiteral("b")))));
        RecoveryFile recovery(folder.path());
        QCOMPARE(recovery.StaleFiles(), QStringList{QFileInfo(old).absoluteFilePath()});
    }

    // The file the work came from is kept beside the programs, which a reader of program files
    // reads as they are, and given back with the stale file; taking it over moves both.
    void originIsKeptAndGivenBack() {
        QTemporaryDir folder;
        const QString origin = QStringLiteral("/un dossier/Étape →.pgm");
        const ProgramSet programs = Expected(QStringLiteral("a"));
        QString left;
        {
            RecoveryFile gone(folder.path());
            gone.Write(EncodeProgramFile(programs), origin);
            QVERIFY(gone.Flush());
            left = QFileInfo(gone.Path()).absoluteFilePath();
        }
        QCOMPARE(RecoveryFile::OriginOf(left), origin);
        ProgramSet read;
        QVERIFY(LoadPrograms(read, LocalPath(left)).ok);
        QVERIFY(Same(read, programs));

        RecoveryFile recovery(folder.path());
        const QList<StaleRecovery> stale = recovery.StaleRecoveries();
        QCOMPARE(stale.size(), 1);
        QCOMPARE(stale[0].path, left);
        QCOMPARE(stale[0].origin, origin);
        const QByteArray bytes = ReadAll(left);
        QVERIFY(recovery.TakeOver(left));
        QVERIFY(!QFileInfo::exists(left));
        QCOMPARE(ReadAll(recovery.Path()), bytes);
        QCOMPARE(RecoveryFile::OriginOf(recovery.Path()), origin);
        QVERIFY(recovery.StaleFiles().isEmpty());
        // Work that never had a file has no name.
        recovery.Write(EncodeProgramFile(programs));
        QVERIFY(recovery.Flush());
        QCOMPARE(RecoveryFile::OriginOf(recovery.Path()), QString());
        QCOMPARE(ReadAll(recovery.Path()), Encoded(programs));
    }

    // A file in the recovery folder that cannot be a recovery file: never loaded, offered for
    // deletion with its size. Escape keeps it; "Supprimer" removes it.
    void unreadableFilesAreOfferedForDeletion_data() {
        QTest::addColumn<QString>("shape");
        for (const char* shape :
             {"sparse_1gb", "garbage", "cut_short", "grown", "trailer_too_long", "negative_count"})
            QTest::newRow(shape) << QString::fromLatin1(shape);
    }
    void unreadableFilesAreOfferedForDeletion() {
        QFETCH(QString, shape);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("recovery-0123456789abcdef.pgm"));
        QByteArray valid = Encoded(Expected(QStringLiteral("b")));
        if (shape == QLatin1String("sparse_1gb")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(qint64{1} << 30));
        } else if (shape == QLatin1String("garbage")) {
            QVERIFY(WriteAll(path, QByteArray(100, 'x')));
        } else if (shape == QLatin1String("cut_short")) {
            QVERIFY(WriteAll(path, valid.left(valid.size() - 10)));
        } else if (shape == QLatin1String("grown")) {
            QVERIFY(WriteAll(path, valid + "junk"));
        } else if (shape == QLatin1String("trailer_too_long")) {
            QVERIFY(WriteAll(path, valid + QByteArray("\nzunavrex-origin\n\xff\xff\xff\x7f/a")));
        } else {
            valid[4] = '\xff'; // program 0 with -1 lines
            valid[5] = valid[6] = valid[7] = '\xff';
            QVERIFY(WriteAll(path, valid));
        }
        const qint64 size = QFileInfo(path).size();

        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        RecoveryFile recovery(folder.path());
        const QList<StaleRecovery> stale = recovery.StaleRecoveries();
        QCOMPARE(stale.size(), 1);
        QVERIFY(!stale[0].readable);
        QCOMPARE(stale[0].size, size);
        QCOMPARE(stale[0].origin, QString());
        Editor e;
        e.form.UseRecovery(&recovery);
        QVERIFY(!e.form.OfferRecovery());
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        QVERIFY2(after.ru_maxrss - before.ru_maxrss < 64 * 1024,
                 qPrintable(QString::number(after.ru_maxrss - before.ru_maxrss)));
        auto asked = e.desktop.Of(Kind::Choice);
        QCOMPARE(asked.size(), std::size_t{1});
        QCOMPARE(asked[0].caption, QStringLiteral("Récupération"));
        QCOMPARE(
            asked[0].text,
            QStringLiteral("Le fichier « %1 » (%2 octets), parmi les fichiers de "
                           "récupération, n'en est pas un : il ne peut pas être lu. "
                           "Voulez-vous le supprimer ?\n« Annuler » le garde.")
                .arg(QFileInfo(path).absoluteFilePath(), QLocale(QLocale::French).toString(size)));
        QCOMPARE(asked[0].detail, QStringLiteral("Supprimer|[Annuler]"));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(e.programs.Count(0), 0);
        QCOMPARE(e.desktop.Errors(), QStringList());

        e.desktop.choices.push_back(0);
        QVERIFY(!e.form.OfferRecovery());
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(recovery.StaleFiles().isEmpty());
    }

    // Recovered work is still the work of its file: unsaved, and Save writes that file.
    void recoveredWorkKeepsItsFile() {
        QTemporaryDir folder;
        const ProgramSet programs = Expected(QStringLiteral("a"));
        Editor e;
        const QString origin = e.Path(QStringLiteral("classe.pgm"));
        {
            RecoveryFile gone(folder.path());
            gone.Write(EncodeProgramFile(programs), origin);
            QVERIFY(gone.Flush());
        }
        RecoveryFile recovery(folder.path());
        e.form.UseRecovery(&recovery);
        e.desktop.choices.push_back(0);
        QVERIFY(e.form.OfferRecovery());
        QVERIFY(e.desktop.Of(Kind::Choice)[0].text.contains(origin));
        QVERIFY(e.state.Modified);
        QCOMPARE(e.form.Session().CurrentFile(), origin);
        QCOMPARE(RecoveryFile::OriginOf(recovery.Path()), origin);
        e.Action("Enregistrer1")->trigger();
        QVERIFY(e.desktop.Of(Kind::SaveDialog).empty());
        QCOMPARE(ReadAll(origin), Encoded(programs));
        QVERIFY(!e.state.Modified);
    }

    // Where this editor's own file cannot be written, the stale one stays where it is.
    void takeOverKeepsTheStaleFileWhenItsCopyFails() {
        QTemporaryDir folder;
        QString left;
        {
            RecoveryFile gone(folder.path());
            gone.Write(EncodeProgramFile(Expected(QStringLiteral("b"))), QStringLiteral("/p.pgm"));
            QVERIFY(gone.Flush());
            left = gone.Path();
        }
        const QByteArray bytes = ReadAll(left);
        const QString notAFolder = folder.filePath(QStringLiteral("file"));
        QVERIFY(WriteAll(notAFolder, "x"));
        RecoveryFile recovery(notAFolder);
        QVERIFY(!recovery.TakeOver(left));
        QCOMPARE(ReadAll(left), bytes);
        QVERIFY(RecoveryFile::Delete(left));
        QVERIFY(!QFileInfo::exists(left));
    }

    void fileFollowsTheHistory() {
        QTemporaryDir folder;
        RecoveryFile recovery(folder.path());
        Editor e;
        e.form.UseRecovery(&recovery);
        // The programs, then the name of the file they belong to, if any.
        const auto written = [&] {
            recovery.Flush();
            return QFileInfo::exists(recovery.Path()) &&
                   ReadAll(recovery.Path()).startsWith(Encoded(e.programs)) &&
                   RecoveryFile::OriginOf(recovery.Path()) == e.form.Session().CurrentFile();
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

    // The programs are encoded where they lie: a write of them stopped before a change leaves
    // the file as it was and is no failure; handed over again, the changed programs are written.
    // Either way (the write begun or still waiting) the outcome is the same.
    void writeOfTheProgramsStopsBeforeAChange() {
        QTemporaryDir folder;
        RecoveryFile recovery(folder.path());
        ProgramSet programs;
        item wait;
        wait.code = acWait;
        for (int i = 0; i < 200000; ++i) {
            wait.delay = static_cast<std::uint32_t>(i);
            programs.Append(2, wait);
        }
        item end;
        end.code = acEnd;
        recovery.WritePrograms(programs, QStringLiteral("/d/origine.pgm"));
        QVERIFY(recovery.Flush());
        const QByteArray first = ReadAll(recovery.Path());
        QVERIFY(first.startsWith(Encoded(programs)));
        QCOMPARE(RecoveryFile::OriginOf(recovery.Path()), QStringLiteral("/d/origine.pgm"));

        // The write is held before one of its pieces until it is asked to stop: before the
        // first, after one, in the middle (of about 200); and, held before the first, a write
        // handed over meanwhile waits and is dropped without beginning.
        std::atomic<std::size_t> holdAt{0};
        QSemaphore reached;
        recovery.SetPieceHook([&](std::size_t piece, const std::atomic<bool>& stopAsked) {
            if (piece != holdAt) return;
            reached.release();
            while (!stopAsked)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        const struct {
            std::size_t piece;
            bool another;
        } holds[] = {{0, false}, {1, false}, {100, false}, {0, true}};
        for (const auto& hold : holds) {
            holdAt = hold.piece;
            recovery.WritePrograms(programs);
            QVERIFY(reached.tryAcquire(1, 60000));
            if (hold.another) recovery.WritePrograms(programs);
            recovery.StopReading();
            programs.Append(2, end); // the change it was stopped for
            QVERIFY(recovery.Flush());
            QCOMPARE(ReadAll(recovery.Path()), first);
        }
        recovery.SetPieceHook({});
        recovery.WritePrograms(programs);
        QVERIFY(recovery.Flush());
        QCOMPARE(ReadAll(recovery.Path()), Encoded(programs));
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
