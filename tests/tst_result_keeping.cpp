// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// A finished test kept for the teacher: the student's name, the record of
// the flow's answers, and the file that reads back as that record.

#include "fake_view.h"
#include "fixture_files.h"
#include "question_files.h"
#include "random_source.h"
#include "result_keeping.h"
#include "result_saving.h"
#include "scratch_folder.h"
#include "test_flow.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

SavedResult Failed(FileFailure::Kind kind)
{
    return {QString(), {kind, {}}};
}

} // namespace

class ResultKeepingSuite : public QObject
{
    Q_OBJECT

private slots:
    void nameGiven_data();
    void nameGiven();
    void finishedTestReadsBackFromItsFile();
    void noFolderNoKeeping();
    void savingTriesAgain_data();
    void savingTriesAgain();
};

void ResultKeepingSuite::nameGiven_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("given");

    QTest::newRow("empty") << QString() << false;
    QTest::newRow("only spaces") << u"    "_s << false;
    QTest::newRow("one letter") << u" Я "_s << false;
    // Two letters are needed, and digits do not count towards them.
    QTest::newRow("one letter and digits") << u"Я 123"_s << false;
    QTest::newRow("digits and signs") << u"12 -- ?!"_s << false;
    QTest::newRow("emoji") << u"😀😀"_s << false;
    QTest::newRow("two letters") << u"Ян"_s << true;
    // The two letters need not stand side by side.
    QTest::newRow("two initials apart") << u"И. И."_s << true;
    QTest::newRow("Latin") << u"Jo"_s << true;
    // These letters take two UTF-16 units apiece, so they have to be examined as whole code
    // points, not as halves.
    QTest::newRow("letters beyond the first plane") << u"𝐀𝐁"_s << true;
    QTest::newRow("a whole name") << u"Иванов Иван"_s << true;
}

void ResultKeepingSuite::nameGiven()
{
    QFETCH(QString, name);
    QFETCH(bool, given);
    QCOMPARE(IsStudentNameGiven(name), given);
}

void ResultKeepingSuite::finishedTestReadsBackFromItsFile()
{
    ScratchFolder scratch;
    QVERIFY(scratch.IsCurrent());
    // The questions played below come from NumberedQuestions, so this content matters only for its
    // checksum.
    const QByteArray questionFile = "any bytes: the checksum is of the file as it is";
    QVERIFY(WriteFixture(scratch.FilePath(u"Тест по истории.txt"_s), questionFile));
    // The folder must exist before ResultKeepingFor is asked; noFolderNoKeeping shows that without
    // it there is no keeping.
    QVERIFY(QDir().mkdir(scratch.FilePath(u"Результаты"_s)));
    const std::optional<ResultKeeping> keeping = ResultKeepingFor(u"Тест по истории.txt"_s);
    QVERIFY(keeping);
    QCOMPARE(keeping->questionFileName, u"Тест по истории.txt"_s);
    QCOMPARE(keeping->questionFileChecksum, QuestionFileChecksum(questionFile));

    FakeView view;
    RandomSource random(11);
    TestFlow flow(view, random, QuestionTable(NumberedQuestions()));
    flow.Start();
    for (int press = 1; press <= kQuestionCount; ++press) {
        flow.NextQuestion();
        // Even questions right, every third left, the rest wrong.
        const int q = flow.Current();
        // Question 4 wants A4, question 5 wants B5 and question 6 stays open. Over 25 questions
        // that makes 8 right, 9 wrong and 8 left.
        const QString wanted = q % 3 == 0 ? QString() : (q % 2 == 0 ? u"A%1"_s : u"B%1"_s).arg(q);
        // The option is found by its text, so the test does not depend on the order in which the
        // view shows the answers.
        for (int option = 1; option <= 4; ++option)
            if (!wanted.isEmpty() && view.Question().answers.at(option - 1) == wanted)
                view.Pick(option);
    }
    // One more press after the last question finishes the test, so that its last answer is
    // counted.
    flow.NextQuestion();

    const QDateTime finished(QDate(2026, 12, 19), QTime(10, 45, 31));
    const ResultRecord record = RecordOf(flow, u"Иванов Иван"_s, u"8А"_s, *keeping, finished);
    for (int q = 1; q <= kQuestionCount; ++q) {
        const ResultAnswer &answer = record.answers.at(q - 1);
        QCOMPARE(answer.question, q);
        // The record holds the answer's number in the question file: 1 for A, 2 for B and 0 for
        // none, whatever place it had on screen.
        QCOMPARE(answer.picked, q % 3 == 0 ? 0 : q % 2 == 0 ? 1 : 2);
        QCOMPARE(answer.pickedText, answer.picked == 0 ? QString() : QChar(u'A' + answer.picked - 1) + QString::number(q));
        QCOMPARE(answer.right, answer.picked == 1);
    }
    QCOMPARE(record.correctCount, flow.CorrectCount());
    QCOMPARE(record.grade, flow.Grade());

    const SavedResult saved = SaveResult(*keeping, record);
    QVERIFY(!saved.failure);
    QCOMPARE(saved.fileName, u"Иванов Иван, 8А — оценка %1 (%2 из 25) — 2026-12-19 10.45.txt"_s
                                 .arg(flow.Grade())
                                 .arg(flow.CorrectCount()));
    const std::optional<ResultRecord> read = ParseResultFile(ReadAll(keeping->folder + u'/' + saved.fileName));
    QVERIFY(read);
    // Name and answers are compared first so that a failure points at the field; the full
    // comparison follows.
    QCOMPARE(read->studentName, record.studentName);
    QCOMPARE(read->answers, record.answers);
    QVERIFY(*read == record);
}

void ResultKeepingSuite::noFolderNoKeeping()
{
    ScratchFolder scratch;
    QVERIFY(scratch.IsCurrent());
    QVERIFY(WriteFixture(scratch.FilePath(u"Query.txt"_s), "x"));
    QVERIFY(!ResultKeepingFor(u"Query.txt"_s));
    // Asking must leave no trace: a results folder created on the way would show up here.
    QCOMPARE(EveryNameIn(scratch.Path()), QStringList{u"Query.txt"_s});
}

void ResultKeepingSuite::savingTriesAgain_data()
{
    QTest::addColumn<int>("failures");   // before the folder takes it
    QTest::addColumn<int>("attempts");   // allowed
    QTest::addColumn<int>("made");
    QTest::addColumn<bool>("saved");

    // The tries made are one more than the failures, up to the number allowed: 2 failures give 3
    // tries, while 10 stop at 4.
    QTest::newRow("saved at once") << 0 << 4 << 1 << true;
    QTest::newRow("saved at the third") << 2 << 4 << 3 << true;
    QTest::newRow("saved at the last") << 3 << 4 << 4 << true;
    QTest::newRow("given up") << 10 << 4 << 4 << false;
}

void ResultKeepingSuite::savingTriesAgain()
{
    QFETCH(int, failures);
    QFETCH(int, attempts);
    QFETCH(int, made);
    QFETCH(bool, saved);

    // Both values are written on the saving thread and read on this one, hence the atomics.
    std::atomic<int> calls = 0;
    std::atomic<bool> onTheWindowsThread = false;
    QThread *const here = QThread::currentThread();
    ResultSaving saving;
    // The spy has to listen before Start, or a quick save could finish unnoticed.
    QSignalSpy finished(&saving, &ResultSaving::Finished);
    saving.Start(
        [&] {
            // Once true it stays true, so a single try on the test's own thread is enough to fail
            // the check.
            onTheWindowsThread = onTheWindowsThread || QThread::currentThread() == here;
            // With 2 failures, calls 1 and 2 fail and call 3 succeeds, since 3 > 2.
            return ++calls > failures ? SavedResult{u"saved.txt"_s, {}} : Failed(FileFailure::Kind::Unreachable);
        },
        {attempts, std::chrono::milliseconds(1)});
    // The wait runs the event loop and ends at the signal; the long limit only matters on a very
    // slow machine.
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.size(), 1);
    const auto result = finished.first().first().value<SavedResult>();
    QCOMPARE(calls.load(), made);
    QVERIFY(!onTheWindowsThread);
    QCOMPARE(!result.failure, saved);
    QCOMPARE(result.fileName, saved ? u"saved.txt"_s : QString());
    if (!saved)
        QCOMPARE(result.failure.kind, FileFailure::Kind::Unreachable);
    // Nothing more once it has finished.
    QTest::qWait(20);
    QCOMPARE(calls.load(), made);
}

QTEST_GUILESS_MAIN(ResultKeepingSuite)
#include "tst_result_keeping.moc"
