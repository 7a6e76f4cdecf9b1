// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The class's table from a folder of result files: the order of names, the
// class's version of the question file, students with two results, the
// questions most missed, the files that are not read, and the text and CSV
// the teacher gets.

#include "class_results.h"
#include "class_table_text.h"
#include "russian_order.h"

#include "fixture_files.h"
#include "result_records.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

// Checks the way from result files to the class's table: bytes are parsed into records,
// GatherClassResults makes one ClassResults of them, and ClassTableText and ClassTableCsv write
// that out. Qt Test runs a slot whose name ends in _data first, and then the slot of the same name
// without it once for each row. Most tests parse fixtures in memory through Reads; classOfThirty
// alone goes through a real folder and ReadResultFolder. The two rules beneath the table,
// RussianBefore for the order and SameStudentKey for who counts as one student, are also tested by
// themselves. The tests share no state, so each can be run alone.
class ClassResultsSuite : public QObject
{
    Q_OBJECT

private slots:
    void russianOrder_data();
    void russianOrder();
    void sameStudent_data();
    void sameStudent();
    void classOfThirty();
    void classVersion_data();
    void classVersion();
    void attention_data();
    void attention();
    void unreadableWords_data();
    void unreadableWords();
    void tableText();
    void tableCsv();
    void csvCells_data();
    void csvCells();
};

namespace {

// Does in memory what ReadResultFolder does from a folder: one ResultFileRead for each file, in
// the order given. A file that does not parse stays in the list with its fault, since the table
// has to name it.
QList<ResultFileRead> Reads(const QList<FixtureFile> &files)
{
    QList<ResultFileRead> reads;
    for (const FixtureFile &file : files) {
        ResultFileRead read;
        read.fileName = file.name;
        read.record = ParseResultFile(file.bytes, &read.fault);
        // The bytes are already at hand, so parsing is the one thing that can fail here; the
        // failures to open or read a file are covered by unreadableWords.
        read.failure = read.record ? ResultFileRead::Failure::None : ResultFileRead::Failure::NotAResult;
        reads << read;
    }
    return reads;
}

// The names as the students typed them, in the order of the entries, so that a comparison also
// sees which of two spellings comes first.
QStringList NamesOf(const ClassResults &results)
{
    QStringList names;
    for (const ClassResults::Entry &entry : results.entries)
        names << entry.record.studentName;
    return names;
}

// A small class: a result with another version of the question file, a
// student with two results, one with one, and a file of another format.
QList<FixtureFile> SmallClass()
{
    // The same student as Ёлкин Пётр in b.txt, since the letter case does not count, but ten
    // minutes later: 10:55 against 10:45 in the expected tables.
    ResultRecord again = StudentRecord(u"ёлкин пётр"_s, u"8А"_s);
    again.finishedAt = again.finishedAt.addSecs(600);
    QByteArray otherFormat = ResultFileBytes(StudentRecord(u"Орлова Ева"_s, u"8А"_s));
    // QByteArray::replace does nothing when the text is not found. If the format line ever
    // changes, this file would parse as a fifth result and the expected tables would no longer
    // match.
    otherFormat.replace("формат 1\r\n", "формат 2\r\n");
    return {{u"a.txt"_s, ResultFileBytes(StudentRecord(u"Петрова Анна"_s, u"8А"_s))},
            {u"b.txt"_s, ResultFileBytes(StudentRecord(u"Ёлкин Пётр"_s, u"8А"_s, {3, 6, 9}, {12}))},
            {u"c.txt"_s, ResultFileBytes(StudentRecord(u"Алексеев Артём"_s, u"8Б"_s, {3}, {}, ChecksumOf("версия 2")))},
            {u"d.txt"_s, ResultFileBytes(again)},
            {u"старый.txt"_s, otherFormat}};
}

// The 25 answer cells of a CSV row.
QByteArray AnswerCells(const QList<int> &wrong, const QList<int> &unanswered)
{
    QByteArray cells;
    // Unanswered is asked first, so a question in both lists is written as unanswered. Each cell
    // brings its own separator in front, and the whole can be joined straight to the file name's
    // cell.
    for (int question = 1; question <= kQuestionCount; ++question)
        cells += unanswered.contains(question) ? ";нет ответа" : wrong.contains(question) ? ";неверно" : ";верно";
    return cells;
}

} // namespace

// Each row holds two names in the order the table must have them; the test also asks the reverse
// question, so no row is needed for it.
void ClassResultsSuite::russianOrder_data()
{
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("later");

    // Ё is U+0401 and А is U+0410, so a comparison of bare codes would put Ёлкин first.
    QTest::newRow("А before Ё, which has a code below А") << u"Алексеева Софья"_s << u"Ёлкин Пётр"_s;
    // With Ё read as Е the names part at the third letter, и against к, and Елисеева comes first.
    QTest::newRow("Ё with Е: by the letters after it") << u"Елисеева Вера"_s << u"Ёлкин Пётр"_s;
    QTest::newRow("Ё before Ж") << u"Ёлкин Пётр"_s << u"Жуков Роман"_s;
    // The difference between Е and Ё decides only when nothing else does; without that the two
    // names would be equal and their order left to chance.
    QTest::newRow("Е before Ё when all else is alike") << u"Елкин Пётр"_s << u"Ёлкин Пётр"_s;
    // The first six letters agree; then a space stands against the letter а, so the shorter
    // surname goes first.
    QTest::newRow("a space before a letter") << u"Иванов Иван"_s << u"Иванова Мария"_s;
    QTest::newRow("small and capital letters alike") << u"иванов иван"_s << u"Иванова Мария"_s;
    QTest::newRow("capitals after small ones when all else is alike") << u"иванов иван"_s << u"Иванов Иван"_s;
    QTest::newRow("И before Й") << u"Иванов Иван"_s << u"Йодов Ян"_s;
    QTest::newRow("Щ, Э, Ю, Я at the end") << u"Щукина Яна"_s << u"Эмин Юрий"_s;
    QTest::newRow("Ю before Я") << u"Юдин Марк"_s << u"Яковлев Ян"_s;
    QTest::newRow("Cyrillic before Latin") << u"Яковлев Ян"_s << u"Adams John"_s;
    // By code the small a (0x61) comes after the capital B (0x42), so this row fails if the case
    // is not set aside first.
    QTest::newRow("Latin among itself, any case") << u"adams john"_s << u"Brown Ann"_s;
}

void ClassResultsSuite::russianOrder()
{
    QFETCH(QString, earlier);
    QFETCH(QString, later);
    QVERIFY(RussianBefore(earlier, later));
    // The reverse must be false, and a name must not come before itself: std::sort requires both
    // of its comparison, and its behaviour is undefined without them.
    QVERIFY(!RussianBefore(later, earlier));
    QVERIFY(!RussianBefore(earlier, earlier));
}

void ClassResultsSuite::sameStudent_data()
{
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("class1");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<QString>("class2");
    QTest::addColumn<bool>("same");

    // Spaces at the ends go, a run of spaces counts as one, and the case is ignored in the class
    // as well as in the name.
    QTest::newRow("letter case and spaces") << u"Иванов Иван"_s << u"8А"_s << u" иванов   иван "_s << u"8а"_s << true;
    QTest::newRow("Ё typed as Е") << u"Ёлкин Пётр"_s << u"8А"_s << u"Елкин Петр"_s << u"8А"_s << true;
    QTest::newRow("another class") << u"Иванов Иван"_s << u"8А"_s << u"Иванов Иван"_s << u"8Б"_s << false;
    QTest::newRow("another name") << u"Иванов Иван"_s << u"8А"_s << u"Иванова Иван"_s << u"8А"_s << false;
    // Joined with a space, both pairs would give "Иванов Иван 8 А". The key must keep the border
    // between name and class.
    QTest::newRow("name and class not run together")
        << u"Иванов Иван 8"_s << u"А"_s << u"Иванов Иван"_s << u"8 А"_s << false;
}

void ClassResultsSuite::sameStudent()
{
    QFETCH(QString, name1);
    QFETCH(QString, class1);
    QFETCH(QString, name2);
    QFETCH(QString, class2);
    QFETCH(bool, same);
    // Only the equality of the keys is compared, so the form of a key can change without touching
    // this test.
    QCOMPARE(SameStudentKey(name1, class1) == SameStudentKey(name2, class2), same);
}

// The folder as the teacher finds it, read from the disk.
void ClassResultsSuite::classOfThirty()
{
    // The folder and all that is put in it are removed when dir goes out of scope, also when a
    // check fails and returns early.
    QTemporaryDir dir;
    for (const FixtureFile &file : ClassOfThirty())
        QVERIFY(WriteFixture(dir.filePath(file.name), file.bytes));
    // A folder with the ending of a result file. Like the pipe below, it must turn up in none of
    // the three lists checked further on: entries, unreadable and others.
    QVERIFY(QDir(dir.path()).mkdir(u"старое.txt"_s));
#ifndef Q_OS_WIN
    // Nobody writes to it: reading it would wait for good.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(u"труба.txt"_s)).constData(), 0600), 0);
#endif

    QStringList others;
    FolderProblem problem{};
    const std::optional<QList<ResultFileRead>> files = ReadResultFolder(dir.path(), &others, &problem);
    // QVERIFY returns from the test on failure, so the dereference in the next line is reached
    // only with a value.
    QVERIFY(files);
    const ClassResults results = GatherClassResults(*files, others);

    // The order of the whole list, not just of pairs: Ёлкин stands between Елисеева and Жуков, and
    // "иванов иван" directly before "Иванов Иван".
    QCOMPARE(NamesOf(results),
             (QStringList{u"Алексеева Софья"_s, u"Андреев Лев"_s, u"Васильев Егор"_s, u"Волков Никита"_s,
                          u"Егоров Матвей"_s, u"Елисеева Вера"_s, u"Ёлкин Пётр"_s, u"Жуков Роман"_s,
                          u"Зайцева Милана"_s, u"иванов иван"_s, u"Иванов Иван"_s, u"Иванова Мария"_s,
                          u"Козлов Тимофей"_s, u"Кузнецов Дмитрий"_s, u"Лебедев Кирилл"_s, u"Макарова Ульяна"_s,
                          u"Михайлов Артём"_s, u"Морозова Виктория"_s, u"Николаев Глеб"_s, u"Новикова Полина"_s,
                          u"Орлова Ева"_s, u"Павлова Варвара"_s, u"Петров Иван"_s, u"Попова Анна"_s,
                          u"Семёнова Алиса"_s, u"Смирнов Алексей"_s, u"Соколова Дарья"_s, u"Степанова Ксения"_s,
                          u"Фёдоров Максим"_s, u"Щукина Яна"_s, u"Юдин Марк"_s}));

    // The size comes first: a failed QCOMPARE leaves the test, so at(0) and at(1) cannot go out of
    // range.
    QCOMPARE(results.unreadable.size(), 2);
    QCOMPARE(results.unreadable.at(0).fileName, u"Гусев Олег, 8А — оценка 8.txt"_s);
    QCOMPARE(results.unreadable.at(0).fault.kind, ResultFileFault::Kind::Truncated);
    QCOMPARE(results.unreadable.at(0).fault.line, 24);
    QCOMPARE(results.unreadable.at(1).fileName, u"заметки.txt"_s);
    QCOMPARE(results.unreadable.at(1).fault.kind, ResultFileFault::Kind::NotAResultFile);
    // A file with another ending is only listed by name; it is neither parsed nor counted as
    // unreadable.
    QCOMPARE(results.others, QStringList{u"класс.csv"_s});

    QCOMPARE(results.classChecksum, ChecksumOf("версия 1"));
    QStringList otherVersion;
    for (const ClassResults::Entry &entry : results.entries)
        if (entry.otherVersion)
            otherVersion << entry.fileName;
    QCOMPARE(otherVersion, QStringList{u"Петров Иван, 8А — оценка 7.txt"_s});

    // One inner list for each student with several results. The numbers are positions in the
    // sorted entries, from 0, so they hold only as long as the entries keep their order: 9 and 10
    // are the two spellings of Иванов Иван.
    QCOMPARE(results.sameStudent, (QList<QList<int>>{{9, 10}}));
    QCOMPARE(results.entries.at(9).sameStudentCount, 2);
    // The neighbour just before the pair, to show that the count of 2 does not spill over.
    QCOMPARE(results.entries.at(8).sameStudentCount, 1);

    // Thirty results with the class's version: 29 students, one twice.
    QCOMPARE(results.counted, 30);
    // Every question has its place in misses, also those nobody missed. The most missed come
    // first: question 7 with 30, question 3 with 19, question 12 with 9, down to 0 at the end.
    QCOMPARE(results.misses.size(), kQuestionCount);
    QCOMPARE(results.misses.at(0).question, 7);
    QCOMPARE(results.misses.at(0).wrong, 30);
    QCOMPARE(results.misses.at(1).question, 3);
    QCOMPARE(results.misses.at(1).wrong, 19);
    QCOMPARE(results.misses.at(2).question, 12);
    QCOMPARE(results.misses.at(2).wrong, 9);
    // A question left without an answer counts as wrong too, so wrong takes in unanswered: here
    // all 9 misses are blanks.
    QCOMPARE(results.misses.at(2).unanswered, 9);
    QCOMPARE(results.misses.last().wrong, 0);
    QVERIFY(results.NeedsAttention());
}

void ClassResultsSuite::classVersion_data()
{
    QTest::addColumn<QList<int>>("versions");      // each result's version of the question file
    QTest::addColumn<QList<int>>("minutes");       // when each finished, after the first
    QTest::addColumn<int>("classVersion");

    // Version 2 has the latest result, nine minutes after the first, but version 1 has two results
    // against one: the number is looked at before the time.
    QTest::newRow("the most results") << QList<int>{2, 1, 1} << QList<int>{9, 0, 1} << 1;
    // Two results each; the latest, at minute 3, has version 1.
    QTest::newRow("a tie: the latest result's") << QList<int>{1, 2, 2, 1} << QList<int>{0, 1, 2, 3} << 1;
    QTest::newRow("a tie the other way") << QList<int>{1, 2, 1, 2} << QList<int>{0, 1, 2, 3} << 2;
    // SHA-256 of "1" begins 6b86, of "2" d473.
    QTest::newRow("a tie in the same second: the smaller checksum")
        << QList<int>{2, 1} << QList<int>{0, 0} << 1;
    QTest::newRow("the same, the files the other way round")
        << QList<int>{1, 2} << QList<int>{0, 0} << 1;
    QTest::newRow("one result") << QList<int>{3} << QList<int>{0} << 3;
}

void ClassResultsSuite::classVersion()
{
    QFETCH(QList<int>, versions);
    QFETCH(QList<int>, minutes);
    QFETCH(int, classVersion);

    QList<FixtureFile> files;
    for (int i = 0; i < versions.size(); ++i) {
        // The number in the name makes every result a different student, and the checksum is that
        // of the version number written as text, which lets the test name the expected class
        // version by a small number.
        ResultRecord record = StudentRecord(u"Ученик %1"_s.arg(i), u"8А"_s, {}, {},
                                            QuestionFileChecksum(QByteArray::number(versions.at(i))));
        record.finishedAt = record.finishedAt.addSecs(60 * minutes.at(i));
        files << FixtureFile{u"%1.txt"_s.arg(i), ResultFileBytes(record)};
    }
    const ClassResults results = GatherClassResults(Reads(files));
    QCOMPARE(results.classChecksum, QuestionFileChecksum(QByteArray::number(classVersion)));
    int counted = 0;
    for (const ClassResults::Entry &entry : results.entries) {
        // The mark must agree with the checksum for each entry, whichever version won.
        QCOMPARE(entry.otherVersion, entry.record.questionFileChecksum != results.classChecksum);
        counted += entry.otherVersion ? 0 : 1;
    }
    QCOMPARE(results.counted, counted);
    // Guards the table of rows itself: with more than one result, at least one must be of another
    // version, or the row would not test a choice.
    QVERIFY(counted < versions.size() || versions.size() == 1);
}

void ClassResultsSuite::attention_data()
{
    QTest::addColumn<QList<FixtureFile>>("files");
    QTest::addColumn<bool>("needsAttention");

    const FixtureFile anna{u"a.txt"_s, ResultFileBytes(StudentRecord(u"Петрова Анна"_s, u"8А"_s))};
    // One wrong answer, while anna has none: mistakes in the test are no reason for attention, as
    // the first row expects.
    const FixtureFile petr{u"b.txt"_s, ResultFileBytes(StudentRecord(u"Ёлкин Пётр"_s, u"8А"_s, {1}))};
    QTest::newRow("two students, one version") << QList<FixtureFile>{anna, petr} << false;
    QTest::newRow("no results") << QList<FixtureFile>{} << true;
    QTest::newRow("a file not read")
        << QList<FixtureFile>{anna, petr, {u"c.txt"_s, QByteArray("?")}} << true;
    // The same bytes under another file name, so the name and the class are bound to match.
    QTest::newRow("a student twice")
        << QList<FixtureFile>{anna, petr, {u"c.txt"_s, petr.bytes}} << true;
    QTest::newRow("another version")
        << QList<FixtureFile>{anna, petr, {u"c.txt"_s, ResultFileBytes(StudentRecord(u"Орлова Ева"_s, u"8А"_s, {}, {}, ChecksumOf("версия 2")))}}
        << true;
}

void ClassResultsSuite::attention()
{
    QFETCH(QList<FixtureFile>, files);
    QFETCH(bool, needsAttention);
    // Each row also gets a file that is not read for its ending. The first row still expects
    // false, so such a file alone does not call for attention.
    const ClassResults results = GatherClassResults(Reads(files), {u"класс.csv"_s});
    QCOMPARE(results.NeedsAttention(), needsAttention);
    // The text's closing line and NeedsAttention must tell the teacher the same thing, in both
    // directions.
    QCOMPARE(ClassTableText(u"Результаты"_s, results).endsWith(u"\nВсё прочитано, замечаний нет.\n"_s),
             !needsAttention);
}

void ClassResultsSuite::unreadableWords_data()
{
    using Failure = ResultFileRead::Failure;
    using Kind = ResultFileFault::Kind;
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    // Adds the opening words that all the sentences share. The enums go through the table as int
    // and are cast back in the test.
    const auto row = [](const char *name, Failure failure, Kind kind, int line, const QString &text) {
        QTest::newRow(name) << int(failure) << int(kind) << line << u"«x.txt» не прочитан: "_s + text;
    };
    // When the file could not be opened or read, or is too large, the sentence comes from failure
    // alone; kind and line are only fillers.
    row("cannot open", Failure::CannotOpen, Kind::NotAResultFile, 0, u"не открывается: Отказано в доступе."_s);
    row("cannot read", Failure::CannotRead, Kind::NotAResultFile, 0, u"не читается: Отказано в доступе."_s);
    row("too large", Failure::TooLarge, Kind::NotAResultFile, 0, u"больше 4 МБ — это не файл результата."_s);
    row("not a result", Failure::NotAResult, Kind::NotAResultFile, 0, u"это не файл результата теста."_s);
    row("another format", Failure::NotAResult, Kind::OtherVersion, 0,
        u"файл результата в формате 2, а эта программа читает формат 1: прочитайте его программой той версии, которая его записала."_s);
    row("not UTF-8", Failure::NotAResult, Kind::NotUtf8, 2,
        u"строка 2 не в UTF-8: файл испорчен или сохранён заново в другой кодировке."_s);
    row("cut short", Failure::NotAResult, Kind::Truncated, 24,
        u"обрывается на строке 24: записан не до конца или обрезан."_s);
    row("a line out of place", Failure::NotAResult, Kind::UnexpectedLine, 17,
        u"строка 17 не такая, какой её пишет программа: файл испорчен или изменён вручную."_s);
    row("disagrees", Failure::NotAResult, Kind::Disagrees, 9,
        u"строка 9 не сходится с ответами: число правильных ответов или оценка изменены вручную."_s);
}

void ClassResultsSuite::unreadableWords()
{
    QFETCH(int, failure);
    QFETCH(int, kind);
    QFETCH(int, line);
    QFETCH(QString, text);
    ResultFileRead read;
    read.fileName = u"x.txt"_s;
    read.failure = ResultFileRead::Failure(failure);
    // Set for every row, though only the first two may show it. It has no full stop; the sentence
    // adds one.
    read.reason = u"Отказано в доступе"_s;
    // The last value, 2, is the format number that the row "another format" expects in its
    // sentence.
    read.fault = ResultFileFault{ResultFileFault::Kind(kind), line, 2};
    QCOMPARE(UnreadableText(read), text);
}

void ClassResultsSuite::tableText()
{
    const ClassResults results = GatherClassResults(Reads(SmallClass()), {u"класс.csv"_s});
    // Алексеев missed question 3 as well, but with another question file, so the table says 1 of 3
    // and not 2 of 4. The three remarks are his file, the student with two results and the unread
    // file; класс.csv is named but not counted. Checksums are cut to their first 12 characters.
    const QString expected =
        u"Результаты из папки «Результаты»\n"
        "4 результата, 3 ученика. Файл вопросов класса: контрольная сумма e45dff2167db…\n"
        "\n"
        " №  Фамилия и имя   Класс  Правильных  Оценка  Время\n"
        " 1  Алексеев Артём  8Б     24 из 25    8       2026-12-19 10:45  другой файл вопросов\n"
        " 2  ёлкин пётр      8А     25 из 25    8       2026-12-19 10:55  результатов у ученика: 2\n"
        " 3  Ёлкин Пётр      8А     21 из 25    7       2026-12-19 10:45  результатов у ученика: 2\n"
        " 4  Петрова Анна    8А     25 из 25    8       2026-12-19 10:45\n"
        "\n"
        "Чаще всего ошибались (по 3 результатам с файлом вопросов класса):\n"
        "  вопрос 3 — ошибки в 1 из 3\n"
        "  вопрос 6 — ошибки в 1 из 3\n"
        "  вопрос 9 — ошибки в 1 из 3\n"
        "  вопрос 12 — ошибки в 1 из 3 (без ответа — 1)\n"
        "\n"
        "Замечания:\n"
        "  «c.txt»: Алексеев Артём, 8Б — сделан с другим файлом вопросов (контрольная сумма 9ba2bf7a6642…, у класса e45dff2167db…).\n"
        "  ёлкин пётр, 8А — 2 результата: «d.txt» (2026-12-19 10:55, 25 из 25), «b.txt» (2026-12-19 10:45, 21 из 25).\n"
        "  «старый.txt» не прочитан: файл результата в формате 2, а эта программа читает формат 1: прочитайте его программой той версии, которая его записала.\n"
        "\n"
        "Не читались (имя не кончается на «.txt»): «класс.csv».\n"
        "\n"
        "Требует внимания: 3 замечания.\n"_s;
    // Compared line by line, so that a failure points to the first line that differs instead of
    // printing two whole tables.
    QCOMPARE(ClassTableText(u"Результаты"_s, results).split(u'\n'), expected.split(u'\n'));
}

void ClassResultsSuite::tableCsv()
{
    const ClassResults results = GatherClassResults(Reads(SmallClass()), {u"класс.csv"_s});
    const QByteArray sum1 = "e45dff2167db50376511f1f9fbdaa3f76141ac17661658b83d7a764a81cfccab";
    const QByteArray sum2 = "9ba2bf7a66421ebf77e40a257c9e5fc4f8c65c516adee0b8309b62e0a4e09887";
    // The file begins with the UTF-8 byte-order mark, by which spreadsheet programs recognise the
    // encoding of Cyrillic text.
    QByteArray expected =
        "\xEF\xBB\xBF"
        "№;Фамилия и имя;Класс;Правильных ответов;Оценка;Дата и время;Компьютер;Пользователь;Файл вопросов;"
        "Контрольная сумма;Примечание;Файл результата";
    for (int question = 1; question <= 25; ++question)
        expected += ";Вопрос " + QByteArray::number(question);
    expected += "\r\n";
    // Unlike the text table, the CSV has the seconds and the whole checksum. The 24 goes with the
    // single wrong answer, to question 3.
    expected += "1;Алексеев Артём;8Б;24;8;2026-12-19 10:45:07;KAB12-PC07;uchenik;Query.txt;" + sum2
                + ";другой файл вопросов;c.txt" + AnswerCells({3}, {}) + "\r\n";
    expected += "2;ёлкин пётр;8А;25;8;2026-12-19 10:55:07;KAB12-PC07;uchenik;Query.txt;" + sum1
                + ";результатов у ученика: 2;d.txt" + AnswerCells({}, {}) + "\r\n";
    expected += "3;Ёлкин Пётр;8А;21;7;2026-12-19 10:45:07;KAB12-PC07;uchenik;Query.txt;" + sum1
                + ";результатов у ученика: 2;b.txt" + AnswerCells({3, 6, 9}, {12}) + "\r\n";
    expected += "4;Петрова Анна;8А;25;8;2026-12-19 10:45:07;KAB12-PC07;uchenik;Query.txt;" + sum1
                + ";;a.txt" + AnswerCells({}, {}) + "\r\n";
    // An unread file has a row too: the empty cells bring the reason under Примечание and the name
    // under Файл результата, and no answer cells follow.
    expected += ";;;;;;;;;;не прочитан: файл результата в формате 2, а эта программа читает формат 1: прочитайте его программой той версии, которая его записала;старый.txt\r\n";
    // After an empty row comes a second table, of the misses. Questions with equal numbers go in
    // the order of the test: 3, 6, 9, 12.
    expected += "\r\nВопрос;Ошиблись;Из них без ответа;Результатов\r\n"
                "3;1;0;3\r\n6;1;0;3\r\n9;1;0;3\r\n12;1;1;3\r\n";
    // The text leaves out the questions nobody missed; the CSV lists them with zeros.
    for (int question : {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25})
        expected += QByteArray::number(question) + ";0;0;3\r\n";
    const QByteArray csv = ClassTableCsv(results);
    QCOMPARE(csv.split('\n'), expected.split('\n'));
}

void ClassResultsSuite::csvCells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("cell");   // as the name's cell is written

    QTest::newRow("plain") << u"Иванов Иван"_s << QByteArray("Иванов Иван");
    // Both rules at once: the apostrophe in front makes a spreadsheet take the cell as text, and
    // as the cell holds quotes and separators it is put in quotes with the inner ones doubled.
    QTest::newRow("a formula") << u"=HYPERLINK(\"http://x\";\"y\")"_s
                               << QByteArray("\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\"");
    QTest::newRow("a plus, a minus, an at") << u"+7"_s << QByteArray("'+7");
    QTest::newRow("a minus") << u"-Иван"_s << QByteArray("'-Иван");
    QTest::newRow("an at") << u"@SUM(A1)"_s << QByteArray("'@SUM(A1)");
    QTest::newRow("the separator") << u"Иванов;Иван"_s << QByteArray("\"Иванов;Иван\"");
    QTest::newRow("a quote") << u"Иван \"Грозный\""_s << QByteArray("\"Иван \"\"Грозный\"\"\"");
    QTest::newRow("spaces at the ends") << u" Иван "_s << QByteArray("\" Иван \"");
    QTest::newRow("line ends shown, never a row of their own") << u"Иван\r\nПётр"_s << QByteArray("Иван␍␊Пётр");
}

void ClassResultsSuite::csvCells()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, cell);
    // The name goes the whole way, written to a result file, parsed, gathered and put in the CSV,
    // so a loss at any of these steps shows here.
    const QList<FixtureFile> files{{u"a.txt"_s, ResultFileBytes(StudentRecord(name, u"8А"_s))}};
    const QByteArray csv = ClassTableCsv(GatherClassResults(Reads(files)));
    const QList<QByteArray> rows = csv.split('\n');
    // Row 0 is the header. value(1) gives an empty array if there is no second row, so the check
    // fails with a message where at(1) would stop the program.
    QVERIFY2(rows.value(1).startsWith("1;" + cell + ";8А;25;8;"), rows.value(1).constData());
    // As many CR LF pairs as line feeds means that no line feed stands alone, whatever the name
    // contained.
    QCOMPARE(csv.count("\r\n"), csv.count('\n'));
}

// Runs with a QCoreApplication, so no display is needed. The .moc file has to be included after
// the class, because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(ClassResultsSuite)
#include "tst_class_results.moc"
