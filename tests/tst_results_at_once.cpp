// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// Thirty computers finishing at once into one folder: thirty processes of
// results_at_once_driver, each saving its result the moment it is told to,
// under the one name they all want. Thirty files, none lost, none merged,
// each whole.

#include "fixture_files.h"
#include "result_file_name.h"
#include "results_at_once.h"
#include "scratch_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kComputers = 30;

QString Driver()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + u"/results_at_once_driver.exe"_s;
#else
    return QCoreApplication::applicationDirPath() + u"/results_at_once_driver"_s;
#endif
}

// Generous for thirty starts of Wine on two busy cores; the test is about
// what is in the folder, not about how soon.
constexpr int kPatience = 300000;

} // namespace

class ResultsAtOnceSuite : public QObject
{
    Q_OBJECT

private slots:
    void thirtyAtOnce();
};

void ResultsAtOnceSuite::thirtyAtOnce()
{
    ScratchFolder scratch;
    QVERIFY(scratch.IsCurrent());
    const QString folder = scratch.FilePath(u"Результаты"_s);
    QVERIFY(QDir().mkdir(folder));

    std::vector<std::unique_ptr<QProcess>> computers;
    for (int number = 1; number <= kComputers; ++number) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(Driver(), {folder, QString::number(number)});
        QVERIFY2(process->waitForStarted(kPatience), qPrintable(process->errorString()));
        computers.push_back(std::move(process));
    }
    for (auto &process : computers) {
        while (!process->canReadLine())
            QVERIFY2(process->waitForReadyRead(kPatience), "a computer never got ready");
        // Windows' text mode ends the line with CR LF.
        QCOMPARE(process->readLine().trimmed(), QByteArray("ready"));
    }
    for (auto &process : computers)
        process->write("go\n");
    for (auto &process : computers)
        process->waitForBytesWritten(kPatience);

    QSet<QString> saidSaved;
    for (auto &process : computers) {
        QVERIFY(process->waitForFinished(kPatience));
        const QString said = QString::fromUtf8(process->readAllStandardOutput()).trimmed();
        QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0, qPrintable(said));
        saidSaved.insert(said);
    }

    // Every name is the one they all wanted, or it with a counter.
    const ResultRecord any = ComputerRecord(1);
    const ResultNaming naming{any.studentName, any.schoolClass, any.correctCount, any.grade, any.finishedAt};
    QSet<QString> expectedNames;
    for (int counter = 1; counter <= kComputers; ++counter)
        expectedNames.insert(ResultFileName(naming, counter));
    const QStringList files = EveryNameIn(folder);
    QCOMPARE(QSet<QString>(files.begin(), files.end()), expectedNames);
    QCOMPARE(saidSaved, expectedNames);

    // Each file one computer's bytes, whole; every computer's bytes in one.
    QSet<int> found;
    for (const QString &file : files) {
        const QByteArray bytes = ReadAll(folder + u'/' + file);
        int whose = 0;
        for (int number = 1; number <= kComputers && whose == 0; ++number)
            if (bytes == ResultFileBytes(ComputerRecord(number)))
                whose = number;
        QVERIFY2(whose != 0, qPrintable(u"%1 holds no computer's result whole (%2 bytes)"_s.arg(file).arg(bytes.size())));
        QVERIFY2(!found.contains(whose), qPrintable(u"computer %1's result twice"_s.arg(whose)));
        found.insert(whose);
    }
    QCOMPARE(found.size(), kComputers);
}

QTEST_GUILESS_MAIN(ResultsAtOnceSuite)
#include "tst_results_at_once.moc"
