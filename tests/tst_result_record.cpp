// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The result file: the text a teacher reads, the record that comes back
// from it, and the files it refuses, with the reason.

#include "result_record.h"
#include "result_records.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ResultRecord)
Q_DECLARE_METATYPE(ResultFileFault::Kind)

class ResultRecordSuite : public QObject
{
    Q_OBJECT

private slots:
    void checksum_data();
    void checksum();
    void teacherText();
    void escapedValues_data();
    void escapedValues();
    void roundTrip_data();
    void roundTrip();
    void editorCopies_data();
    void editorCopies();
    void refused_data();
    void refused();
};

namespace {

// The result the teacher's text below shows: 14 of 25, three left without
// an answer.
ResultRecord FourteenOfTwentyFive()
{
    // The first list holds the questions answered wrongly, the second those left open: 25 - 8 - 3
    // = 14 right.
    return StudentRecord(u"Иванов Иван"_s, u"8А"_s, {3, 6, 9, 12, 15, 18, 21, 24}, {10, 20, 25});
}

QByteArray Replaced(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    // Only the first occurrence is changed, so the text passed in must be long enough to single
    // out its place.
    const qsizetype at = bytes.indexOf(from);
    // Stopping here keeps a case honest: if the format changed and the text were gone, the
    // unaltered file would be tested instead.
    if (at < 0)
        qFatal("the fixture has no %s", from.constData());
    return bytes.replace(at, from.size(), to);
}

// The file's bytes up to (not including) the given text.
QByteArray Before(const QByteArray &bytes, const QByteArray &text)
{
    // This too is the first occurrence, so a short text could cut the file earlier than meant.
    const qsizetype at = bytes.indexOf(text);
    if (at < 0)
        qFatal("the fixture has no %s", text.constData());
    return bytes.left(at);
}

} // namespace

void ResultRecordSuite::checksum_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("checksum");
    QTest::newRow("no bytes") << QByteArray()
                              << u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_s;
    QTest::newRow("abc") << QByteArray("abc")
                         << u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s;
    // The checksum is of the UTF-8 bytes, and the same value appears in the teacher's text below.
    QTest::newRow("Cyrillic in UTF-8") << u"версия 1"_s.toUtf8()
                                       << u"e45dff2167db50376511f1f9fbdaa3f76141ac17661658b83d7a764a81cfccab"_s;
}

void ResultRecordSuite::checksum()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, checksum);
    QCOMPARE(QuestionFileChecksum(bytes), checksum);
}

void ResultRecordSuite::teacherText()
{
    // The text begins with the UTF-8 byte-order mark and its lines end in CRLF. Both belong to the
    // comparison, so a change in either fails the test just as a changed word does.
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "Тестирование: результат теста, формат 1\r\n"
        "Фамилия и имя: Иванов Иван\r\n"
        "Класс: 8А\r\n"
        "Дата и время: 2026-12-19 10:45:07 +03:00\r\n"
        "Компьютер: KAB12-PC07\r\n"
        "Пользователь: uchenik\r\n"
        "Файл вопросов: Query.txt\r\n"
        "Контрольная сумма файла вопросов (SHA-256): e45dff2167db50376511f1f9fbdaa3f76141ac17661658b83d7a764a81cfccab\r\n"
        "Правильных ответов: 14 из 25\r\n"
        "Оценка: 4\r\n"
        "\r\n"
        "Ответы (номера вопросов и ответов — как в файле вопросов):\r\n"
        "Вопрос 1: верно, выбран ответ 1: Ответ 1 на вопрос 1\r\n"
        "Вопрос 2: верно, выбран ответ 1: Ответ 1 на вопрос 2\r\n"
        "Вопрос 3: неверно, выбран ответ 3: Ответ 3 на вопрос 3\r\n"
        "Вопрос 4: верно, выбран ответ 1: Ответ 1 на вопрос 4\r\n"
        "Вопрос 5: верно, выбран ответ 1: Ответ 1 на вопрос 5\r\n"
        "Вопрос 6: неверно, выбран ответ 3: Ответ 3 на вопрос 6\r\n"
        "Вопрос 7: верно, выбран ответ 1: Ответ 1 на вопрос 7\r\n"
        "Вопрос 8: верно, выбран ответ 1: Ответ 1 на вопрос 8\r\n"
        "Вопрос 9: неверно, выбран ответ 3: Ответ 3 на вопрос 9\r\n"
        "Вопрос 10: неверно, ответ не выбран\r\n"
        "Вопрос 11: верно, выбран ответ 1: Ответ 1 на вопрос 11\r\n"
        "Вопрос 12: неверно, выбран ответ 3: Ответ 3 на вопрос 12\r\n"
        "Вопрос 13: верно, выбран ответ 1: Ответ 1 на вопрос 13\r\n"
        "Вопрос 14: верно, выбран ответ 1: Ответ 1 на вопрос 14\r\n"
        "Вопрос 15: неверно, выбран ответ 3: Ответ 3 на вопрос 15\r\n"
        "Вопрос 16: верно, выбран ответ 1: Ответ 1 на вопрос 16\r\n"
        "Вопрос 17: верно, выбран ответ 1: Ответ 1 на вопрос 17\r\n"
        "Вопрос 18: неверно, выбран ответ 3: Ответ 3 на вопрос 18\r\n"
        "Вопрос 19: верно, выбран ответ 1: Ответ 1 на вопрос 19\r\n"
        "Вопрос 20: неверно, ответ не выбран\r\n"
        "Вопрос 21: неверно, выбран ответ 3: Ответ 3 на вопрос 21\r\n"
        "Вопрос 22: верно, выбран ответ 1: Ответ 1 на вопрос 22\r\n"
        "Вопрос 23: верно, выбран ответ 1: Ответ 1 на вопрос 23\r\n"
        "Вопрос 24: неверно, выбран ответ 3: Ответ 3 на вопрос 24\r\n"
        "Вопрос 25: неверно, ответ не выбран\r\n"
        "Конец результата.\r\n";
    QCOMPARE(ResultFileBytes(FourteenOfTwentyFive()), expected);
}

void ResultRecordSuite::escapedValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("line");   // the name's line as the file has it

    QTest::newRow("line ends typed into the name")
        << u"Иванов\r\nОценка: 5"_s << QByteArray("Фамилия и имя: Иванов\\u000D\\u000AОценка: 5\r\n");
    QTest::newRow("a tab, an escape character, NUL")
        << u"a\tb\x1B[2Jc"_s + QChar(u'\0') << QByteArray("Фамилия и имя: a\\u0009b\\u001B[2Jc\\u0000\r\n");
    // The typed text is a backslash followed by u0041. Doubling the backslash makes it read back
    // as typed and not as the letter A.
    QTest::newRow("a backslash, and what looks like an escape")
        << u"C:\\u0041"_s << QByteArray("Фамилия и имя: C:\\\\u0041\r\n");
    // Some editors break lines at these characters too, so they are escaped like CR and LF.
    QTest::newRow("Unicode's line and paragraph separators, NEL")
        << u"a\u2028b\u2029c\u0085"_s << QByteArray("Фамилия и имя: a\\u2028b\\u2029c\\u0085\r\n");
    // One space belongs to the label and the rest to the value, so two typed spaces show as three.
    QTest::newRow("spaces before and after")
        << u"  Петрова Анна "_s << QByteArray("Фамилия и имя:   Петрова Анна \r\n");
    // The record keeps what was typed, unlike the file name, from which direction controls are
    // dropped.
    QTest::newRow("bidi controls and an emoji stay as they are")
        << u"\u202EАнна\u202C 😀"_s << u"Фамилия и имя: \u202EАнна\u202C 😀\r\n"_s.toUtf8();
    // An empty value leaves out the space after the colon as well.
    QTest::newRow("nothing") << QString() << QByteArray("Фамилия и имя:\r\n");
}

void ResultRecordSuite::escapedValues()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, line);

    ResultRecord record = FourteenOfTwentyFive();
    record.studentName = name;
    const QByteArray bytes = ResultFileBytes(record);
    // The line end put in front ties the match to the start of a line; the one inside the expected
    // text ties it to the end.
    QVERIFY2(bytes.contains("\r\n" + line), bytes.constData());
    // An equal count of line ends shows that no typed value has added a line.
    QCOMPARE(bytes.count("\r\n"), ResultFileBytes(FourteenOfTwentyFive()).count("\r\n"));
}

void ResultRecordSuite::roundTrip_data()
{
    QTest::addColumn<ResultRecord>("record");

    QTest::newRow("fourteen of twenty-five") << FourteenOfTwentyFive();
    QTest::newRow("all right") << StudentRecord(u"Петрова Анна"_s, u"11Б"_s);
    QList<int> all;
    for (int question = 1; question <= kQuestionCount; ++question)
        all << question;
    // The third argument, the wrong answers, is empty here, and the full list goes in as the
    // unanswered ones; the next row passes it as the wrong ones.
    QTest::newRow("nothing answered") << StudentRecord(u"Сидоров Пётр"_s, u"7В"_s, {}, all);
    QTest::newRow("all wrong") << StudentRecord(u"Ёлкин Ёж"_s, u"5А"_s, all);

    ResultRecord unknown = FourteenOfTwentyFive();
    unknown.schoolClass.clear();
    unknown.computerName.clear();
    unknown.loginName.clear();
    // The offset is -34200 seconds, or -09:30. The half hour shows whether the minus sign is
    // applied to the minutes as well as to the hours.
    unknown.finishedAt = QDateTime(QDate(2027, 1, 2), QTime(0, 0, 0), Qt::OffsetFromUTC, -(9 * 3600 + 30 * 60));
    QTest::newRow("no class, computer or login; an offset west of UTC") << unknown;

    ResultRecord local = FourteenOfTwentyFive();
    // The file stores an offset, so this time comes back in another time specification and must
    // still compare equal.
    local.finishedAt = QDateTime(QDate(2026, 12, 19), QTime(12, 0, 0), Qt::LocalTime);
    QTest::newRow("in the computer's local time") << local;

    ResultRecord hostile = FourteenOfTwentyFive();
    // The lone surrogate at the end cannot be expressed in UTF-8, so the record comes back equal
    // only if the file holds it in some other form.
    hostile.studentName = u"\\ Иванов\r\n\tИван \u202E😀 "_s + QChar(u'\0') + QChar(char16_t(0xD800));
    hostile.schoolClass = u"8\\А\u2028"_s;
    hostile.questionFileName = u"Тест: «Дроби»\x7F.txt"_s;
    hostile.answers.at(0).pickedText = u"x\\u0041 \x01"_s;
    // Question 2 still has a picked answer, only with no text. It must not come back as a question
    // left open.
    hostile.answers.at(1).pickedText.clear();
    QTest::newRow("control characters, backslashes, half a surrogate pair, an empty answer") << hostile;
}

void ResultRecordSuite::roundTrip()
{
    QFETCH(ResultRecord, record);
    ResultFileFault fault;
    const std::optional<ResultRecord> read = ParseResultFile(ResultFileBytes(record), &fault);
    // The fault's kind and line go into the message, since a bare refusal would not say which part
    // of the file was rejected.
    QVERIFY2(read, qPrintable(u"refused: kind %1, line %2"_s.arg(int(fault.kind)).arg(fault.line)));
    QCOMPARE(read->studentName, record.studentName);
    // QDateTime's equality compares moments: 10:45 at +03:00 equals 07:45 UTC. A lost offset would
    // slip through it, so the offset is compared on its own.
    QCOMPARE(read->finishedAt.offsetFromUtc(), record.finishedAt.offsetFromUtc());
    QVERIFY(*read == record);
}

void ResultRecordSuite::editorCopies_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray original = ResultFileBytes(FourteenOfTwentyFive());

    // The mark is three bytes long, hence mid(3).
    QTest::newRow("without the byte-order mark") << original.mid(3);
    QTest::newRow("LF line ends") << QByteArray(original).replace("\r\n", "\n");
    // The final CRLF is two bytes, so the closing text itself stays whole.
    QTest::newRow("the last line without its end") << original.chopped(2);
    QTest::newRow("blank lines after the end") << original + "\r\n\r\n";
}

// What an editor does to a file it saves again leaves the record as it was.
void ResultRecordSuite::editorCopies()
{
    QFETCH(QByteArray, bytes);
    const std::optional<ResultRecord> read = ParseResultFile(bytes);
    QVERIFY(read);
    QVERIFY(*read == FourteenOfTwentyFive());
}

void ResultRecordSuite::refused_data()
{
    using Kind = ResultFileFault::Kind;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("version");
    const QByteArray good = ResultFileBytes(FourteenOfTwentyFive());

    QTest::newRow("empty") << QByteArray() << Kind::NotAResultFile << 0 << 0;
    QTest::newRow("a question file")
        << u"Столица России?\r\n+Москва\r\n-Казань\r\n"_s.toUtf8() << Kind::NotAResultFile << 0 << 0;
    QTest::newRow("a PDF") << QByteArray("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n") << Kind::NotAResultFile << 0 << 0;
    QTest::newRow("saved again as UTF-16")
        << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(QString::fromUtf8(good.mid(3)).utf16()),
                                              QString::fromUtf8(good.mid(3)).size() * 2)
        << Kind::NotAResultFile << 0 << 0;
    // A version that is no number makes the first line foreign, whereas a readable 2 in the next
    // row is reported as another version.
    QTest::newRow("a version with letters")
        << Replaced(good, "формат 1\r\n", "формат 1б\r\n") << Kind::NotAResultFile << 0 << 0;
    QTest::newRow("another version")
        << Replaced(good, "формат 1\r\n", "формат 2\r\n") << Kind::OtherVersion << 0 << 2;
    QTest::newRow("only the first line") << Before(good, "Фамилия") << Kind::Truncated << 2 << 0;
    // The cut leaves question 12 without the end of its text, and its line is 12 + 12 = 24.
    QTest::newRow("cut in question 12") << Before(good, "3 на вопрос 12") << Kind::Truncated << 24 << 0;
    // All 25 answers are present here, yet the file counts as cut short: the closing line is the
    // proof that it is complete.
    QTest::newRow("cut before the last line") << Before(good, "Конец") << Kind::Truncated << 38 << 0;
    QTest::newRow("cut in the last line") << Before(good, "результата.") << Kind::Truncated << 38 << 0;
    {
        QByteArray zeros = good;
        const qsizetype from = good.indexOf("Вопрос 20:");
        zeros.replace(from, zeros.size() - from, QByteArray(zeros.size() - from, '\0'));
        QTest::newRow("zeros where a power cut left the end") << zeros << Kind::Truncated << 32 << 0;
    }
    // C8 opens a two-byte UTF-8 sequence, but E2 cannot continue it, so decoding fails on the
    // name's line.
    QTest::newRow("a name saved as Windows-1251")
        << Replaced(good, "Иванов", "\xC8\xE2\xE0\xED\xEE\xE2") << Kind::NotUtf8 << 2 << 0;
    QTest::newRow("a question left out")
        << Replaced(good, "Вопрос 5: верно, выбран ответ 1: Ответ 1 на вопрос 5\r\n", "")
        << Kind::UnexpectedLine << 17 << 0;
    QTest::newRow("the labels in another order")
        << Replaced(good, "Класс: 8А\r\nДата и время: 2026-12-19 10:45:07 +03:00\r\n",
                    "Дата и время: 2026-12-19 10:45:07 +03:00\r\nКласс: 8А\r\n")
        << Kind::UnexpectedLine << 3 << 0;
    QTest::newRow("an unknown escape in the name")
        << Replaced(good, "Иванов", "Ив\\qанов") << Kind::UnexpectedLine << 2 << 0;
    // Only two of the four digits are there before the line ends, and the reader must not go on
    // into the next line for the others.
    QTest::newRow("a short escape at the line's end")
        << Replaced(good, "Иванов Иван", "Иванов\\u00") << Kind::UnexpectedLine << 2 << 0;
    // A number parser that skips blanks would take these four characters as 0x41, so the digits
    // have to be checked one by one.
    QTest::newRow("an escape with a space among its digits")
        << Replaced(good, "Иванов Иван", "Иванов\\u 041") << Kind::UnexpectedLine << 2 << 0;
    QTest::newRow("a bare tab in the name")
        << Replaced(good, "Иванов Иван", "Иванов\tИван") << Kind::UnexpectedLine << 2 << 0;
    QTest::newRow("no such day")
        << Replaced(good, "2026-12-19", "2026-02-30") << Kind::UnexpectedLine << 4 << 0;
    QTest::newRow("no offset") << Replaced(good, " +03:00", "") << Kind::UnexpectedLine << 4 << 0;
    // Twelve digits become six, which leaves 58 of the 64.
    QTest::newRow("a checksum cut short")
        << Replaced(good, "e45dff2167db", "e45dff") << Kind::UnexpectedLine << 8 << 0;
    // A count of 26 is impossible by itself, so the line is refused before it is compared with the
    // answers; 15, further down, is possible and merely disagrees.
    QTest::newRow("more correct than questions")
        << Replaced(good, "14 из 25", "26 из 25") << Kind::UnexpectedLine << 9 << 0;
    QTest::newRow("a grade no count gives")
        << Replaced(good, "Оценка: 4", "Оценка: 9") << Kind::UnexpectedLine << 10 << 0;
    QTest::newRow("an answer number beyond four")
        << Replaced(good, "выбран ответ 3: Ответ 3 на вопрос 6", "выбран ответ 5: Ответ 3 на вопрос 6")
        << Kind::UnexpectedLine << 18 << 0;
    // The line contradicts itself, as an open question cannot be right, so it is refused at 12 +
    // 10 = 22 and not as a disagreement of counts.
    QTest::newRow("right without an answer")
        << Replaced(good, "Вопрос 10: неверно", "Вопрос 10: верно") << Kind::UnexpectedLine << 22 << 0;
    QTest::newRow("text after the end")
        << good + "Оценка: 5\r\n" << Kind::UnexpectedLine << 39 << 0;
    QTest::newRow("the count changed")
        << Replaced(good, "14 из 25", "15 из 25") << Kind::Disagrees << 9 << 0;
    // Now 15 answers are right against the stated 14. The fault names the count's line, 9, and not
    // the line of the changed answer.
    QTest::newRow("an answer made right")
        << Replaced(good, "Вопрос 3: неверно", "Вопрос 3: верно") << Kind::Disagrees << 9 << 0;
    QTest::newRow("the grade changed")
        << Replaced(good, "Оценка: 4", "Оценка: 5") << Kind::Disagrees << 10 << 0;
}

void ResultRecordSuite::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ResultFileFault::Kind, kind);
    QFETCH(int, line);
    QFETCH(int, version);

    ResultFileFault fault;
    // The kind, line and version below are read from the same fault that this refusal filled in.
    QVERIFY(!ParseResultFile(bytes, &fault));
    QCOMPARE(fault.kind, kind);
    QCOMPARE(fault.line, line);
    QCOMPARE(fault.version, version);
}

QTEST_GUILESS_MAIN(ResultRecordSuite)
#include "tst_result_record.moc"
