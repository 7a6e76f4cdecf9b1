// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The program's command line: a file given there is the question file; a
// second one or an unknown option ends the program with its usage.

#include "start_arguments.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Hands argument lists to ReadStartArguments and compares what it returns in full. Each row of the
// data method gives a list and the outcome expected of it: a question file to run with, or a
// message and an exit status to end with. The test method runs once per row and takes an empty
// message as the sign that the program goes on.
class StartArgumentsSuite : public QObject
{
    Q_OBJECT

private slots:
    void startArguments_data();
    void startArguments();
};

namespace {

// Compared word for word, so a change of the program's usage text has to be made here too.
const QString kUsage = u"Использование: testirovanie [ФАЙЛ]\n"
                       "Вопросы читаются из ФАЙЛА, а без него — из «Query.txt» в текущей папке. "
                       "Имя файла, которое начинается с «-», пишите после «--»."_s;

} // namespace

void StartArgumentsSuite::startArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("questionFile");   // when the program runs
    QTest::addColumn<QString>("message");        // when it ends at once
    QTest::addColumn<int>("exitStatus");

    // The list begins after the program's own name, so an empty one is a start without arguments.
    QTest::newRow("none") << QStringList{} << u"Query.txt"_s << QString() << 0;
    QTest::newRow("a file") << QStringList{u"test.txt"_s} << u"test.txt"_s << QString() << 0;
    QTest::newRow("a Cyrillic name with spaces, dropped onto the program")
        << QStringList{u"C:\\Тесты 2026\\Мой тест.txt"_s} << u"C:\\Тесты 2026\\Мой тест.txt"_s << QString() << 0;
    QTest::newRow("a name like an option, after --")
        << QStringList{u"--"_s, u"-тест.txt"_s} << u"-тест.txt"_s << QString() << 0;
    QTest::newRow("a lone dash is a name") << QStringList{u"-"_s} << u"-"_s << QString() << 0;
    QTest::newRow("two files")
        << QStringList{u"a.txt"_s, u"b.txt"_s} << QString()
        << u"Лишний аргумент «b.txt»: программа читает один файл с вопросами.\n"_s + kUsage << 1;
    QTest::newRow("an unknown option")
        << QStringList{u"--list"_s, u"a.txt"_s} << QString() << u"Неизвестный параметр «--list».\n"_s + kUsage << 1;
    QTest::newRow("a name like an option, without --")
        << QStringList{u"-тест.txt"_s} << QString() << u"Неизвестный параметр «-тест.txt».\n"_s + kUsage << 1;
    // A message need not mean a failure: help ends the program with status 0, the refusals above
    // with 1.
    QTest::newRow("help") << QStringList{u"--help"_s} << QString() << kUsage << 0;
    // Help wins even when a file name was read before it.
    QTest::newRow("-h, after a file") << QStringList{u"test.txt"_s, u"-h"_s} << QString() << kUsage << 0;
}

void StartArgumentsSuite::startArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, questionFile);
    QFETCH(QString, message);
    QFETCH(int, exitStatus);

    const StartArguments start = ReadStartArguments(arguments);
    QCOMPARE(start.Runs(), message.isEmpty());
    QCOMPARE(start.message, message);
    QCOMPARE(start.exitStatus, exitStatus);
    // The file is compared only for a start that runs; the other rows leave their column empty.
    if (start.Runs())
        QCOMPARE(start.questionFile, questionFile);
}

QTEST_APPLESS_MAIN(StartArgumentsSuite)
#include "tst_start_arguments.moc"
