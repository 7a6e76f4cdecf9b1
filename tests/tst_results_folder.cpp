// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The results folder on real file systems: a result saved whole and new,
// and each way a folder can refuse it, told in words for the teacher.

#include "fixture_files.h"
#include "result_messages.h"
#include "results_folder.h"
#include "scratch_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Tries and saves results in a scratch folder made afresh for each run, then judges by what lies
// there: the names, the bytes under them and the failure handed back. SaveNewResult is given
// Named, which turns a counter into a file name, and Bytes, whose fill letter tells one saved
// result from another. The refusals come from a table: a row's state picks how the folder is
// spoiled, and the trial and the save must both give that row's kind and wording.
Q_DECLARE_METATYPE(FileFailure::Kind)

namespace {

// Puts expected names in order for a comparison by position. Counter order will not do: a space
// sorts before a full stop, so the names with (2), (3) and (4) come before the plain name of
// counter 1.
QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

QString Named(int counter)
{
    // Counter 1 gives the bare name; from 2 on the counter shows, as in «Иванов Иван, 8А (2).txt».
    return counter == 1 ? u"Иванов Иван, 8А.txt"_s : u"Иванов Иван, 8А (%1).txt"_s.arg(counter);
}

// A result of some size, so that writing it takes more than one call.
QByteArray Bytes(char fill)
{
    // 3 bytes of byte order mark, 204800 of the fill and 2 of CR LF make 204805. Equality with
    // this catches a cut at either end and line ends changed on the way.
    return "\xEF\xBB\xBF" + QByteArray(200 * 1024, fill) + "\r\n";
}

// A tmpfs of its own on `path` for as long as this lives, in the mount
// namespace of its own that tst_results_folder_mounts runs the suite in
// (tests/CMakeLists.txt), so that nothing it mounts is seen outside; it is
// unmounted at the end all the same.
class Mount
{
public:
    Mount(const QString &path, const QString &options) : path_(path)
    {
        QProcess mount;
        mount.start(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, options, u"tmpfs"_s, path});
        // waitForFinished is false also when the command could not be started, so a system without
        // it counts as not mounted.
        mounted_ = mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
        // Put together after a success too, so it means something only when Mounted() is false:
        // the command's own words, then Qt's, which tell of a command that did not start.
        why_ = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed() + mount.errorString();
    }
    ~Mount()
    {
        // After a failed mount path_ is still an ordinary folder, with nothing of this object's to
        // unmount.
        if (mounted_)
            QProcess::execute(u"umount"_s, {path_});
    }
    bool Mounted() const { return mounted_; }
    QString Why() const { return why_; }

private:
    QString path_;
    bool mounted_ = false;
    QString why_;
};

} // namespace

class ResultsFolderSuite : public QObject
{
    Q_OBJECT

private slots:
    void folderBesideTheQuestionFile_data();
    void folderBesideTheQuestionFile();
    void savedWholeUnderItsName();
    void neverOverwrites();
    void temporaryNamesTakenByOthers();
    void trialLeavesNothing();
    void folderThatRefuses_data();
    void folderThatRefuses();
};

void ResultsFolderSuite::folderBesideTheQuestionFile_data()
{
    QTest::addColumn<QString>("questionFile");   // relative to the scratch folder
    QTest::addColumn<QString>("made");           // what is made of «Результаты» beside it
    QTest::addColumn<bool>("asked");

    QTest::newRow("Query.txt here, a folder") << u"Query.txt"_s << u"folder"_s << true;
    QTest::newRow("a given file, a folder") << u"тесты/Мой тест.txt"_s << u"folder"_s << true;
    QTest::newRow("no folder") << u"Query.txt"_s << QString() << false;
    QTest::newRow("a file of that name") << u"Query.txt"_s << u"file"_s << false;
}

void ResultsFolderSuite::folderBesideTheQuestionFile()
{
    QFETCH(QString, questionFile);
    QFETCH(QString, made);
    QFETCH(bool, asked);
    ScratchFolder scratch;
    QVERIFY(scratch.IsCurrent());
    // The question file itself is not written, only its folder made: «тесты» for the second row.
    // The answer has to come from the path alone.
    const QString besides = QFileInfo(scratch.FilePath(questionFile)).absolutePath();
    QVERIFY(QDir().mkpath(besides));
    const QString results = besides + u"/Результаты"_s;
    if (made == u"folder"_s)
        QVERIFY(QDir().mkdir(results));
    else if (made == u"file"_s)
        QVERIFY(WriteFixture(results, "x"));
    // Asked with the relative name, which is why the scratch folder must be the current one; the
    // answer is expected as an absolute path all the same. Empty means that no results were asked
    // for, and a plain file called «Результаты» counts as that.
    const QString found = ResultsFolderFor(questionFile);
    QCOMPARE(found, asked ? QFileInfo(results).absoluteFilePath() : QString());
}

void ResultsFolderSuite::savedWholeUnderItsName()
{
    ScratchFolder scratch;
    QVERIFY(scratch.IsCurrent());
    const SavedResult saved = SaveNewResult(scratch.Path(), Named, Bytes('a'));
    QVERIFY(!saved.failure);
    QCOMPARE(saved.fileName, Named(1));
    // One name in all: whatever temporary file was used on the way is gone.
    QCOMPARE(EveryNameIn(scratch.Path()), QStringList{Named(1)});
    QCOMPARE(ReadAll(scratch.FilePath(Named(1))), Bytes('a'));
}

void ResultsFolderSuite::neverOverwrites()
{
    ScratchFolder scratch;
    QVERIFY(scratch.IsCurrent());
    QVERIFY(WriteFixture(scratch.FilePath(Named(1)), "another student's"));
    QVERIFY(WriteFixture(scratch.FilePath(Named(2)), "and another's"));

    // Counters 1 and 2 are taken, so these saves must go on to 3 and then 4, the second passing
    // over the file the first has just made.
    const SavedResult first = SaveNewResult(scratch.Path(), Named, Bytes('a'));
    const SavedResult second = SaveNewResult(scratch.Path(), Named, Bytes('b'));
    QVERIFY(!first.failure && !second.failure);
    QCOMPARE(first.fileName, Named(3));
    QCOMPARE(second.fileName, Named(4));
    QCOMPARE(ReadAll(scratch.FilePath(Named(1))), QByteArray("another student's"));
    QCOMPARE(ReadAll(scratch.FilePath(Named(2))), QByteArray("and another's"));
    QCOMPARE(ReadAll(scratch.FilePath(Named(3))), Bytes('a'));
    QCOMPARE(ReadAll(scratch.FilePath(Named(4))), Bytes('b'));
    QCOMPARE(EveryNameIn(scratch.Path()), Sorted({Named(1), Named(2), Named(3), Named(4)}));
}

void ResultsFolderSuite::temporaryNamesTakenByOthers()
{
    // Another computer on the same share with the same process number.
    ScratchFolder scratch;
    QVERIFY(scratch.IsCurrent());
    // Saving runs in this very process, so its temporary names carry this number. With attempts 1
    // to 3 taken beforehand, it has to go on to a further name and leave those files as they are.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    QStringList others;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        others << u".testirovanie-%1-%2.tmp"_s.arg(pid).arg(attempt);
        QVERIFY(WriteFixture(scratch.FilePath(others.back()), "being written elsewhere"));
    }
    const SavedResult saved = SaveNewResult(scratch.Path(), Named, Bytes('c'));
    QVERIFY(!saved.failure);
    QCOMPARE(ReadAll(scratch.FilePath(Named(1))), Bytes('c'));
    for (const QString &other : others)
        QCOMPARE(ReadAll(scratch.FilePath(other)), QByteArray("being written elsewhere"));
    // Three files of others and the result make four; a fifth would be a temporary file left
    // behind.
    QCOMPARE(EveryNameIn(scratch.Path()).size(), others.size() + 1);
}

void ResultsFolderSuite::trialLeavesNothing()
{
    ScratchFolder scratch;
    QVERIFY(scratch.IsCurrent());
    QVERIFY(WriteFixture(scratch.FilePath(Named(1)), "a result"));
    // A failure that is false as a condition means that the folder would take results.
    QVERIFY(!TryResultsFolder(scratch.Path()));
    QCOMPARE(EveryNameIn(scratch.Path()), QStringList{Named(1)});
    QCOMPARE(ReadAll(scratch.FilePath(Named(1))), QByteArray("a result"));
}

void ResultsFolderSuite::folderThatRefuses_data()
{
    QTest::addColumn<QString>("state");
    // QFETCH takes the enum back out by its meta type, declared at the top.
    QTest::addColumn<FileFailure::Kind>("kind");
    QTest::addColumn<QString>("reason");   // %1: the folder

    QTest::newRow("removed") << u"removed"_s << FileFailure::Kind::NoFolder << u"папки «%1» нет"_s;
    QTest::newRow("read-only file system")
        << u"read-only"_s << FileFailure::Kind::ReadOnly << u"папка «%1» только для чтения"_s;
    QTest::newRow("full file system")
        << u"full"_s << FileFailure::Kind::NoSpace << u"на диске с папкой «%1» нет места"_s;
    QTest::newRow("no right to write")
        << u"no right"_s << FileFailure::Kind::NoPermission << u"нет права создавать файлы в папке «%1»"_s;
}

void ResultsFolderSuite::folderThatRefuses()
{
    QFETCH(QString, state);
    QFETCH(FileFailure::Kind, kind);
    QFETCH(QString, reason);
    ScratchFolder scratch;
    QVERIFY(scratch.IsCurrent());
    const QString folder = scratch.FilePath(u"Результаты"_s);
    QVERIFY(QDir().mkdir(folder));

    // Declared after scratch and so destroyed before it on every way out, a skip or a failed check
    // included: the tmpfs is unmounted before the scratch folder goes.
    std::unique_ptr<Mount> mount;
    QStringList left;   // what the folder holds before the result is tried
    if (state == u"removed"_s) {
        QVERIFY(QDir(folder).removeRecursively());
    } else if (state == u"read-only"_s || state == u"full"_s) {
#ifdef Q_OS_WIN
        QSKIP("a file system of its own is mounted on Linux only");
#endif
        if (qEnvironmentVariable("RESULTS_OWN_MOUNTS") != u"1"_s)
            QSKIP("mounted only in a mount namespace of its own (the test tst_results_folder_mounts)");
        // The folder made above is the mount point. Both kinds have 64 KiB, less than the 204805
        // bytes of a result, but the trial must notice a full disk too, so "full" still has to be
        // filled.
        mount = std::make_unique<Mount>(folder, state == u"full"_s ? u"size=64k"_s : u"ro,size=64k"_s);
        if (!mount->Mounted())
            QSKIP(qPrintable(u"cannot mount a tmpfs here (%1): run as root or where user namespaces are allowed"_s
                                 .arg(mount->Why())));
        if (state == u"full"_s) {
            // Filled as a class would fill it: results up to the last byte.
            QFile filler(folder + u"/filler"_s);
            QVERIFY(filler.open(QIODevice::WriteOnly));
            // Without flush() a block could sit in QFile's buffer and count as written. With pages
            // of 4096 bytes, 64 KiB has room for sixteen blocks at most, and the first one refused
            // ends the loop.
            while (filler.write(QByteArray(4096, 'f')) == 4096 && filler.flush()) {
            }
            filler.close();
            left << u"filler"_s;
        }
    } else {
        // Reading and entering stay allowed, so the folder can still be listed afterwards.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        // Whether the permissions bind this user is found out by creating a file, since the bits
        // alone do not tell.
        QFile probe(folder + u"/probe"_s);
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user writes into a folder without the right to (root, or Windows' read-only attribute, "
                  "which folders ignore)");
        }
    }
    // Both are called before anything is compared, so they meet the folder in the same state.
    const FileFailure tried = TryResultsFolder(folder);
    const SavedResult saved = SaveNewResult(folder, Named, Bytes('d'));
    // Given back before the comparisons, since a failed one returns at once and would leave a
    // folder that nothing can be deleted from.
    if (state == u"no right"_s)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(tried.kind, kind);
    QCOMPARE(saved.failure.kind, kind);
    QVERIFY(saved.fileName.isEmpty());
    // Nothing half-written, not even the hidden file the bytes went into.
    QCOMPARE(EveryNameIn(folder), left);
    // The messages show the path as the platform writes it, with backslashes on Windows.
    const QString shown = QDir::toNativeSeparators(folder);
    QCOMPARE(ResultsWillNotBeSavedMessage(folder, tried), u"Результаты не сохранятся: "_s + reason.arg(shown) + u'.');
    QCOMPARE(ResultNotSavedMessage(folder, saved.failure),
             u"Результат не сохранён: "_s + reason.arg(shown) + u". Покажите этот экран учителю."_s);
}

QTEST_GUILESS_MAIN(ResultsFolderSuite)
#include "tst_results_folder.moc"
