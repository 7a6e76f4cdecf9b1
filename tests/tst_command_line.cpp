// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The command-line reading both programs share: flags, options with a
// value, the one file, and the first thing that stops the reading. What
// each program says then is pinned by its own suite.

#include "command_line.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

using Stop = CommandLine::Stop;
// Lets a Stop be a column of the test table. The macro specialises a Qt template, so it stands
// outside any namespace.
Q_DECLARE_METATYPE(CommandLine::Stop)

class CommandLineSuite : public QObject
{
    Q_OBJECT

private slots:
    void readCommandLine_data();
    void readCommandLine();
};

namespace {

// One flag and one option with a value, as a program might take them.
const QList<CommandLineOption> kOptions{{u"--list"_s}, {u"--results"_s, true}};

// Turns the options read into plain strings, so that one comparison covers names and values
// together and a mismatch is easy to read. A flag has an empty value: "--list" becomes "--list=".
QStringList GivenAsText(const CommandLine &line)
{
    QStringList given;
    for (auto it = line.given.cbegin(); it != line.given.cend(); ++it)
        given << it.key() + u'=' + it.value();
    // Lists are compared item by item, so a row that expects two options must name them in this
    // sorted order.
    std::sort(given.begin(), given.end());
    return given;
}

} // namespace

// Rows are of two kinds: those read through to the end, which expect a file and options, and those
// that stop, whose last two columns are mere fillers.
void CommandLineSuite::readCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Stop>("stop");
    QTest::addColumn<QString>("argument");    // the one that stopped the reading
    QTest::addColumn<QString>("file");        // when read through
    QTest::addColumn<QStringList>("given");   // when read through, "option=value"

    QTest::newRow("nothing: Query.txt")
        << QStringList{} << Stop::None << QString() << u"Query.txt"_s << QStringList{};
    QTest::newRow("a flag before the file")
        << QStringList{u"--list"_s, u"a.txt"_s} << Stop::None << QString() << u"a.txt"_s << QStringList{u"--list="_s};
    QTest::newRow("a flag after the file")
        << QStringList{u"a.txt"_s, u"--list"_s} << Stop::None << QString() << u"a.txt"_s << QStringList{u"--list="_s};
    QTest::newRow("a value, then the file")
        << QStringList{u"--results"_s, u"D:\\Результаты 9А"_s, u"a.txt"_s} << Stop::None << QString() << u"a.txt"_s
        << QStringList{u"--results=D:\\Результаты 9А"_s};
    // The word after "--results" is its value whatever it looks like, so this is no unknown
    // option. No file is left, and the default name stays.
    QTest::newRow("a value that begins with a dash")
        << QStringList{u"--results"_s, u"-итоги"_s} << Stop::None << QString() << u"Query.txt"_s
        << QStringList{u"--results=-итоги"_s};
    // Used up as a value, "--" does not end the options: the "--list" after it still counts as a
    // flag.
    QTest::newRow("a value that is --, options go on")
        << QStringList{u"--results"_s, u"--"_s, u"--list"_s} << Stop::None << QString() << u"Query.txt"_s
        << QStringList{u"--list="_s, u"--results=--"_s};
    QTest::newRow("given twice, the later value")
        << QStringList{u"--results"_s, u"a"_s, u"--results"_s, u"b"_s} << Stop::None << QString() << u"Query.txt"_s
        << QStringList{u"--results=b"_s};
    // Here "--" stands where an option could, so "--list" becomes the file's name and no option is
    // given.
    QTest::newRow("options after -- are files")
        << QStringList{u"--"_s, u"--list"_s} << Stop::None << QString() << u"--list"_s << QStringList{};
    QTest::newRow("a second -- is a file")
        << QStringList{u"--"_s, u"--"_s} << Stop::None << QString() << u"--"_s << QStringList{};
    QTest::newRow("an empty argument is a file")
        << QStringList{u""_s} << Stop::None << QString() << u""_s << QStringList{};
    // The file was already read when the reading stopped, yet the result to check is only the
    // option that lacks its value.
    QTest::newRow("the value missing")
        << QStringList{u"a.txt"_s, u"--results"_s} << Stop::MissingValue << u"--results"_s << QString() << QStringList{};
    // Were "a.txt" taken as the value of "--list", "b.txt" would be the only file and nothing
    // would stop the reading.
    QTest::newRow("a flag is no option with a value")
        << QStringList{u"--list"_s, u"a.txt"_s, u"b.txt"_s} << Stop::ExtraArgument << u"b.txt"_s << QString()
        << QStringList{};
    QTest::newRow("an empty second file")
        << QStringList{u"a.txt"_s, u""_s} << Stop::ExtraArgument << QString() << QString() << QStringList{};
    QTest::newRow("help after a file") << QStringList{u"a.txt"_s, u"-h"_s} << Stop::Help << QString() << QString()
                                       << QStringList{};
    QTest::newRow("help stops before an unknown option")
        << QStringList{u"--help"_s, u"--lsit"_s} << Stop::Help << QString() << QString() << QStringList{};
    // The row before with its words swapped: reading goes from left to right, and the first word
    // that stops it decides the outcome.
    QTest::newRow("an unknown option stops before help")
        << QStringList{u"--lsit"_s, u"--help"_s} << Stop::UnknownOption << u"--lsit"_s << QString() << QStringList{};
    QTest::newRow("a second file stops before help")
        << QStringList{u"a.txt"_s, u"b.txt"_s, u"--help"_s} << Stop::ExtraArgument << u"b.txt"_s << QString()
        << QStringList{};
    // "--res" begins only one known option, "--results", and is still refused rather than
    // completed.
    QTest::newRow("an option's name needs the whole word")
        << QStringList{u"--res"_s, u"x"_s} << Stop::UnknownOption << u"--res"_s << QString() << QStringList{};
}

void CommandLineSuite::readCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(Stop, stop);
    QFETCH(QString, argument);
    QFETCH(QString, file);
    QFETCH(QStringList, given);

    const CommandLine line = ReadCommandLine(arguments, kOptions);
    QCOMPARE(line.stop, stop);
    QCOMPARE(line.argument, argument);
    // After a stop, neither the file nor the options are compared, so a row that stops promises
    // nothing about them.
    if (stop == Stop::None) {
        QCOMPARE(line.file, file);
        QCOMPARE(GivenAsText(line), given);
    }
}

// Runs without an application object, as the reading is handed its arguments as a list.
QTEST_APPLESS_MAIN(CommandLineSuite)
#include "tst_command_line.moc"
