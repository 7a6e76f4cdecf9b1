// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// Question files no one would write on purpose, each a real "Query.txt" in a
// folder of its own, loaded by the real loader into the real window: whatever
// the bytes, no message comes up and the whole test of 25 questions runs.

#include "empty_boxes.h"
#include "fixture_files.h"
#include "form11.h"
#include "program_fonts.h"
#include "question_text.h"
#include "questions_here.h"
#include "random_source.h"
#include "report_text.h"
#include "scratch_folder.h"
#include "shown_text.h"
#include "test_flow.h"
#include "thread_cpu_time.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

QByteArray FirstLinesThen(QByteArray head, int from = 2)
{
    for (int i = from; i <= kQuestionLineCount; ++i)
        head += "\nL" + QByteArray::number(i);
    return head + "\n";
}

// Writes the bytes as "Query.txt", stretched with a hole to sparseSize when
// that is larger.
[[nodiscard]] bool WriteQuestionFile(const QString &path, const QByteArray &bytes, qint64 sparseSize = 0)
{
    return WriteFixture(path, bytes) && (sparseSize == 0 || QFile::resize(path, sparseSize));
}

// Shows the window, built on the file as the program's start read it
// (QuestionsHere fails the test where the start would say anything).
void ShowWithoutMessage(TForm11 &form)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

// Longer than the window hands its question label (32 768 characters):
// enough to show the cut, with no need for a line of megabytes.
constexpr qsizetype kLongerThanShown = 40'000;

} // namespace

class BadQuestionFilesSuite : public ProgramFontsSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wholeTestRuns_data();
    void wholeTestRuns();
    void lineLongerThanShownShowsAtOnce();
    void optionsDrawnAsTheAnswerKeySays_data();
    void optionsDrawnAsTheAnswerKeySays();

private:
    std::optional<ScratchFolder> scratch_;
};

void BadQuestionFilesSuite::init()
{
    scratch_.emplace();
    QVERIFY(scratch_->IsCurrent());
}

void BadQuestionFilesSuite::cleanup()
{
    scratch_.reset();
}

void BadQuestionFilesSuite::wholeTestRuns_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("sparseSize");   // the file is stretched to this with a hole
    QTest::addColumn<QString>("question1");   // the first cell, or a null string to skip

    QByteArray binary;
    RandomSource bytes(1234);
    bytes.Reseed();
    for (int i = 0; i < 64 * 1024; ++i)
        binary += char(bytes.Below(256));
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte += char(b);

    QTest::newRow("random binary data") << binary << qint64(0) << QString();
    QTest::newRow("every byte value once") << everyByte << qint64(0) << QString();
    QTest::newRow("NUL bytes only") << QByteArray(4096, '\0') << qint64(0)
                                    << QString(4096, QChar(0));
    QTest::newRow("NUL bytes between lines")
        << FirstLinesThen(QByteArray("Q\0\0" "1", 4)) << qint64(0)
        << QString::fromUtf16(u"Q\0\0" "1", 4);
    QTest::newRow("invalid UTF-8") << FirstLinesThen("\xC3\x28\xE2\x82\n\xF0\x28\x8C\xBC") << qint64(0)
                                   << u"Г(в‚"_s;
    QTest::newRow("only Ctrl-Z") << QByteArray(1000, '\x1a') << qint64(0) << u""_s;
    QTest::newRow("only CRs") << QByteArray(1000, '\r') << qint64(0) << u""_s;
    // Nothing past the 125th line is read, so the hole behind it costs nothing.
    QTest::newRow("1 GiB, mostly a hole after line 125")
        << FirstLinesThen("L1") << (qint64(1) << 30) << u"L1"_s;
}

void BadQuestionFilesSuite::wholeTestRuns()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, sparseSize);
    QFETCH(QString, question1);

    QVERIFY(WriteQuestionFile(scratch_->FilePath(u"Query.txt"_s), bytes, sparseSize));

    TForm11 form(QuestionsHere(), RandomSource(7));
    ShowWithoutMessage(form);
    QVERIFY(!QTest::currentTestFailed());
    if (!question1.isNull())
        QCOMPARE(form.Flow().Questions()(1, 1), question1);

    for (int press = 1; press <= TestFlow::kResultStep; ++press)
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(form.Flow().Finished());
    QVERIFY2(form.Label1->text().contains(u"Правильных ответов - 0"_s), qPrintable(form.Label1->text()));
}

void BadQuestionFilesSuite::lineLongerThanShownShowsAtOnce()
{
    // Words, so that the label has places to wrap at.
    QByteArray line;
    while (line.size() < kLongerThanShown)
        line += "word ";
    line.truncate(kLongerThanShown);
    // A long correct answer too, longer than an option is handed (2 048
    // units), in characters of two UTF-16 units each after one of one
    // unit: a cut at an even length would split a pair.
    QByteArray answer = "+a";
    for (int i = 0; i < 4'000; ++i)
        answer += "\xF0\x9F\x98\x80";   // U+1F600
    QVERIFY(WriteQuestionFile(scratch_->FilePath(u"Query.txt"_s), FirstLinesThen(line + "\n" + answer, 3)));
    const QString text = QString::fromUtf8(line);
    const QString answerText = QString::fromUtf8(answer).mid(1);
    line.clear();

    TForm11 form(QuestionsHere(), RandomSource(11));
    ShowWithoutMessage(form);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(form.Flow().Questions()(1, 1), text);   // the table keeps it whole
    QCOMPARE(form.Flow().Questions()(1, 2).size(), answerText.size() + 1);

    // Press on until question 1 comes up; every press, and the painting of
    // what it shows, must cost less than a second of the processor,
    // however long the line (the processor's time, not the clock's: a busy
    // machine stretches the one, not the other).
    for (int press = 1; press <= kQuestionCount && form.Flow().Current() != 1; ++press) {
        const auto before = ThreadCpuTime();
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        form.repaint();
        const auto cost = std::chrono::duration_cast<std::chrono::milliseconds>(ThreadCpuTime() - before);
        QVERIFY2(cost < std::chrono::seconds(1),
                 qPrintable(u"press %1 took %2 ms of the processor"_s.arg(press).arg(cost.count())));
    }
    QCOMPARE(form.Flow().Current(), 1);
    // The label shows the start it has room for, marked as cut; the whole
    // of what it was handed is in its name, far more than it can show and
    // less than the line.
    const QString shown = form.Label1->text();
    QVERIFY(shown.endsWith(u'…'));
    QVERIFY(shown.size() > 1);
    QVERIFY(text.startsWith(shown.chopped(1)));
    const QString handed = form.Label1->accessibleName();
    QVERIFY(text.startsWith(handed));
    QVERIFY2(handed.size() >= 10'000 && handed.size() < text.size(), qPrintable(QString::number(handed.size())));

    QRadioButton *option = nullptr;
    for (QRadioButton *candidate : {form.RadioButton1, form.RadioButton2, form.RadioButton3, form.RadioButton4})
        if (candidate->text().startsWith(u'a'))
            option = candidate;
    QVERIFY(option);
    const QString shownAnswer = option->text();
    QVERIFY(shownAnswer.endsWith(u'…'));
    QVERIFY(answerText.startsWith(shownAnswer.chopped(1)));
    QVERIFY2(!shownAnswer.chopped(1).back().isHighSurrogate(), "the cut splits a character in two");
    const QString handedAnswer = option->accessibleName();
    QVERIFY(answerText.startsWith(handedAnswer));
    QVERIFY2(handedAnswer.size() >= 500 && handedAnswer.size() < answerText.size(),
             qPrintable(QString::number(handedAnswer.size())));
    QVERIFY2(!handedAnswer.back().isHighSurrogate(), "the cut splits a character in two");
}

void BadQuestionFilesSuite::optionsDrawnAsTheAnswerKeySays_data()
{
    QTest::addColumn<QStringList>("answers");   // answer lines, markers included
    QTest::addColumn<bool>("reordered");        // some answer is not drawn as stored

    QTest::newRow("an override makes 21 look like 12")
        << QStringList{u"+\u202E21"_s, u"-12"_s, u"-\u202E7"_s, u"-7"_s} << true;
    QTest::newRow("an isolate, an embedding and marks")
        << QStringList{u"+a\u2067b c\u2069d"_s, u"-\u200Fx"_s, u"-\u061C5"_s, u"-\u202B1 2\u202C"_s} << true;
    QTest::newRow("Hebrew and digits") << QStringList{u"+\u05D0\u05D1 12"_s, u"-ab"_s, u"-cd"_s, u"-ef"_s} << true;
    QTest::newRow("Russian") << QStringList{u"+Волга"_s, u"-Дунай"_s, u"-Днепр"_s, u"-Рейн"_s} << false;
}

void BadQuestionFilesSuite::optionsDrawnAsTheAnswerKeySays()
{
    // What the checker's answer key (--list) shows of each answer is what
    // the window draws: each option, drawn, is the key's text drawn in the
    // order it is listed, as a terminal shows it.
    QFETCH(QStringList, answers);
    QFETCH(bool, reordered);
    const QByteArray record = (u"Вопрос\n"_s + answers.join(u'\n') + u'\n').toUtf8();
    QVERIFY(WriteQuestionFile(scratch_->FilePath(u"Query.txt"_s), record.repeated(25)));
    const QuestionTable table = QuestionsHere();
    QStringList key;
    for (const QString &line : AnswerKeyText(table).split(u"\n\n"_s).first().split(u'\n').mid(1))
        key << line.section(u'«', 1).chopped(1);
    QCOMPARE(key.size(), 4);

    TForm11 form(table, RandomSource(7));
    ShowWithoutMessage(form);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const auto drawn = [](QRadioButton &option) { return option.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QList<QImage> window;
    QList<QImage> keyDrawn;
    QList<QImage> storedDrawn;   // the texts as stored, the controls only left out
    for (QRadioButton *option : {form.RadioButton1, form.RadioButton2, form.RadioButton3, form.RadioButton4}) {
        window << drawn(*option);
        const QString text = option->text();
        QRadioButton probe(&form);
        probe.setFont(option->font());
        probe.setGeometry(option->geometry());
        probe.show();
        qsizetype place = 0;
        while (place < answers.size() && LiteralButtonCaption(AnswerText(answers.at(place))) != text)
            ++place;
        QVERIFY(place < answers.size());
        // Left to right as listed: a terminal reorders nothing.
        const auto inListedOrder = [](const QString &listed) { return u"\u202D"_s + listed + u"\u202C"_s; };
        probe.setText(LiteralButtonCaption(inListedOrder(key.at(place))));
        keyDrawn << drawn(probe);
        QString stored = AnswerText(answers.at(place));
        stored.removeIf([](QChar c) { return IsDirectionControl(c.unicode()); });
        probe.setText(LiteralButtonCaption(inListedOrder(stored)));
        storedDrawn << drawn(probe);
    }
    QCOMPARE(keyDrawn, window);
    QCOMPARE(storedDrawn != window, reordered);
}

QTEST_MAIN(BadQuestionFilesSuite)
#include "tst_bad_question_files.moc"
