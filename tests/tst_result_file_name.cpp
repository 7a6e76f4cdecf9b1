// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// A result's file name from whatever a student types as name and class.

#include "result_file_name.h"
#include "results_folder.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Checks the file name that ResultFileName makes from a typed name and class. Table rows go
// through Naming, which fixes the score, grade and time, so an expected value is the student's
// part followed by kTail. The finished name is then judged a second time, by WhyUnfit or, in the
// device rows, by IsWindowsDeviceName. Long texts are checked by their pattern instead of a fixed
// string, because the place of the cut depends on a byte limit.
const QDateTime kFinished(QDate(2026, 12, 19), QTime(10, 45, 31));

ResultNaming Naming(const QString &name, const QString &className = QString())
{
    return {name, className, 14, 4, kFinished};
}

// The time reads 10.45 because a colon is forbidden in Windows file names, and the 31 seconds of
// kFinished are left out.
const QString kTail = u" — оценка 4 (14 из 25) — 2026-12-19 10.45.txt"_s;

// What a name must be to be made on Windows and on Linux, said once more
// here, apart from how the program makes it.
QString WhyUnfit(const QString &fileName)
{
    for (const char32_t c : fileName.toUcs4()) {
        if (c < 0x20 || c == 0x7f || QStringView(u"<>:\"/\\|?*").contains(QChar(c)))
            return u"holds U+%1"_s.arg(uint(c), 4, 16, QChar(u'0'));
        // These characters are invisible but can reorder the text around them, so a name could
        // show a different ending from its real one.
        if ((c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) || c == 0x200e || c == 0x200f
            || c == 0x61c)
            return u"holds the direction control U+%1"_s.arg(uint(c), 4, 16, QChar(u'0'));
    }
    // Linux file systems commonly limit a name to 255 bytes, not characters. A Cyrillic letter
    // takes two bytes in UTF-8, so 128 of them already make 256.
    if (fileName.toUtf8().size() > 255)
        return u"%1 bytes long"_s.arg(fileName.toUtf8().size());
    if (fileName.startsWith(u'.'))
        return u"hidden on Linux"_s;
    // A name caught here would fail the .txt check too; testing it first gives the more exact
    // reason.
    if (fileName.endsWith(u'.') || fileName.endsWith(u' '))
        return u"ends in a dot or a blank"_s;
    if (!fileName.endsWith(u".txt"_s))
        return u"not a .txt"_s;
    // An empty result means the name is fit, which is why callers test isEmpty().
    return QString();
}

} // namespace

class ResultFileNameSuite : public QObject
{
    Q_OBJECT

private slots:
    void fileName_data();
    void fileName();
    void everyForbiddenCharacterReplaced();
    void longNamesCutBetweenCharacters_data();
    void longNamesCutBetweenCharacters();
    void counterBeforeTheExtension();
    void deviceNames_data();
    void deviceNames();
};

void ResultFileNameSuite::fileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("expected");

    QTest::newRow("as the teacher reads it") << u"Иванов Иван"_s << u"8А"_s << u"Иванов Иван, 8А"_s + kTail;
    QTest::newRow("no class") << u"Петрова Анна"_s << QString() << u"Петрова Анна"_s + kTail;
    QTest::newRow("blanks around and between")
        << u"  Иванов \t  Иван  "_s << u" 8А "_s << u"Иванов Иван, 8А"_s + kTail;
    // A text of nothing but blanks counts as missing: the name gets a substitute, and the class
    // disappears together with its comma.
    QTest::newRow("only spaces") << u"     "_s << u"   "_s << u"Без имени"_s + kTail;
    QTest::newRow("empty") << QString() << QString() << u"Без имени"_s + kTail;
    // Dots at the end of the typed text may stay, because the tail follows them and the file name
    // itself still ends in .txt.
    QTest::newRow("trailing dots and spaces")
        << u"Иванов И. И.. . "_s << u"8А. . "_s << u"Иванов И. И.. ., 8А. ."_s + kTail;
    // The dots at the start of name and class turn into one underscore apiece. Without that, the
    // file would be hidden on Linux.
    QTest::newRow("leading dots") << u"..Иванов"_s << u".8"_s << u"__Иванов, _8"_s + kTail;
    QTest::newRow("a dot alone") << u"."_s << QString() << u"_"_s + kTail;
    // The two leading dots and the slash after them give three underscores. The second pair of
    // dots stays, since it no longer begins the text and has no slash beside it.
    QTest::newRow("slashes and a path") << u"../../etc/passwd"_s << u"C:\\Windows"_s
                                        << u"___.._etc_passwd, C__Windows"_s + kTail;
    QTest::newRow("emoji kept") << u"Ким 😀 Юна"_s << u"8Б"_s << u"Ким 😀 Юна, 8Б"_s + kTail;
    // The joiner U+200D inside this emoji has to survive, although the zero-width characters two
    // rows below are dropped.
    QTest::newRow("emoji of several joined") << u"👩‍💻 Анна"_s << QString() << u"👩‍💻 Анна"_s + kTail;
    QTest::newRow("right-to-left override dropped")
        << u"Иван\u202Etxt.exe"_s << u"8\u2066А\u2069"_s << u"Иванtxt.exe, 8А"_s + kTail;
    QTest::newRow("marks and zero-width spaces dropped")
        << u"\u200FИв\u200Bан\uFEFF"_s << u"\u200E8А\u061C"_s << u"Иван, 8А"_s + kTail;
    QTest::newRow("line breaks are blanks") << u"Иванов\r\nИван"_s << u"8\nА"_s << u"Иванов Иван, 8 А"_s + kTail;
    // Half a surrogate pair has no valid UTF-8 form, so U+FFFD takes its place.
    QTest::newRow("unpaired surrogate") << u"Ив"_s + QChar(0xd800) + u"ан"_s << QString()
                                        << u"Ив\uFFFDан"_s + kTail;
    QTest::newRow("Latin and accents") << u"José Müller"_s << u"8a"_s << u"José Müller, 8a"_s + kTail;
}

void ResultFileNameSuite::fileName()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, expected);
    const QString fileName = ResultFileName(Naming(name, className));
    QCOMPARE(fileName, expected);
    // The exact comparison could agree with a badly chosen expected value; this check does not
    // depend on the table.
    QVERIFY2(WhyUnfit(fileName).isEmpty(), qPrintable(WhyUnfit(fileName)));
}

void ResultFileNameSuite::everyForbiddenCharacterReplaced()
{
    QString all;
    for (char16_t c = 1; c < 0x20; ++c)
        all += QChar(c);
    all += u"<>:\"/\\|?*\u007F\u0085\u009F"_s;
    // With the null class the class text consists of forbidden characters alone; with the other it
    // begins with real letters.
    for (const QString &className : {QString(), u"8А"_s}) {
        const QString fileName = ResultFileName(Naming(u"Ив"_s + all + u"ан"_s, className + all));
        QVERIFY2(WhyUnfit(fileName).isEmpty(), qPrintable(fileName + u": "_s + WhyUnfit(fileName)));
        // The letters on both sides of the forbidden run must survive. What stands between them is
        // left to WhyUnfit.
        QVERIFY2(fileName.startsWith(u"Ив"_s), qPrintable(fileName));
        QVERIFY2(fileName.contains(u"ан"_s), qPrintable(fileName));
    }
}

void ResultFileNameSuite::longNamesCutBetweenCharacters_data()
{
    QTest::addColumn<QString>("unit");      // the name is 300 of these
    QTest::addColumn<QString>("shownAs");   // each shows as this in the file name
    QTest::addColumn<bool>("withClass");    // and the class is 300 of them too

    QTest::newRow("300 Latin letters") << u"x"_s << u"x"_s << false;
    QTest::newRow("300 Cyrillic letters") << u"Ж"_s << u"Ж"_s << true;
    QTest::newRow("300 emoji") << u"😀"_s << u"😀"_s << true;
    // One such emoji is five UTF-16 units and eleven UTF-8 bytes, so a cut by units or by bytes
    // could easily split it.
    QTest::newRow("300 emoji of joined ones") << u"👩‍💻"_s << u"👩‍💻"_s << false;
    QTest::newRow("300 accented letters") << u"е\u0301"_s << u"е\u0301"_s << false;
    QTest::newRow("300 forbidden characters") << u"?"_s << u"_"_s << true;
}

void ResultFileNameSuite::longNamesCutBetweenCharacters()
{
    QFETCH(QString, unit);
    QFETCH(QString, shownAs);
    QFETCH(bool, withClass);
    const QString name = unit.repeated(300);
    // The largest counter, 99, makes the longest suffix, so the limit is tested where the least
    // room is left for the student's text.
    const QString fileName = ResultFileName(Naming(name, withClass ? name : QString()), kMaxNameCounter);
    QVERIFY2(WhyUnfit(fileName).isEmpty(), qPrintable(WhyUnfit(fileName)));
    QVERIFY2(fileName.toUtf8().size() <= kMaxResultFileNameBytes, qPrintable(fileName));
    QVERIFY2(fileName.endsWith(u" (99).txt"_s), qPrintable(fileName));
    // Cut where the student's text is cut, and only between whole characters.
    const QString shownName = fileName.section(u'…', 0, 0);
    // The part before the ellipsis must be a whole number of units, at least one. For the
    // five-unit emoji a length of 12 fails, since 12 % 5 is 2.
    QVERIFY2(shownName.size() >= shownAs.size() && shownName.size() % shownAs.size() == 0
                 && shownName == shownAs.repeated(shownName.size() / shownAs.size()),
             qPrintable(fileName));
    // A long name must not use up the whole room: at least one full character of the class has to
    // remain after the comma.
    if (withClass)
        QVERIFY2(fileName.section(u", "_s, 1).startsWith(shownAs), qPrintable(fileName));
}

void ResultFileNameSuite::counterBeforeTheExtension()
{
    // Counter 1 stands for the first file of that name and adds nothing; numbering becomes visible
    // from 2.
    QCOMPARE(ResultFileName(Naming(u"Иванов Иван"_s, u"8А"_s), 1), u"Иванов Иван, 8А"_s + kTail);
    QCOMPARE(ResultFileName(Naming(u"Иванов Иван"_s, u"8А"_s), 2),
             u"Иванов Иван, 8А — оценка 4 (14 из 25) — 2026-12-19 10.45 (2).txt"_s);
}

void ResultFileNameSuite::deviceNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("expected");

    const QString con = u"CON"_s;
    // Windows judges the part before the first dot. Here that dot is the one in 10.45, so the part
    // is longer than CON and no underscore is needed.
    QTest::newRow("CON alone is no device here") << con << QString() << u"CON"_s + kTail;
    QTest::newRow("con. before the first dot") << u"con."_s << QString() << u"_con."_s + kTail;
    // The blank between NUL and the dot does not hide the device name, so the underscore is still
    // expected.
    QTest::newRow("NUL with a dot and blanks") << u"NUL .x"_s << QString() << u"_NUL .x"_s + kTail;
    QTest::newRow("COM1.") << u"COM1.8"_s << u"А"_s << u"_COM1.8, А"_s + kTail;
    QTest::newRow("lpt9.") << u"lpt9.ф"_s << QString() << u"_lpt9.ф"_s + kTail;
    QTest::newRow("COM superscript") << u"COM¹.x"_s << QString() << u"_COM¹.x"_s + kTail;
    QTest::newRow("AUX.") << u"Aux."_s << u"8"_s << u"_Aux., 8"_s + kTail;
    QTest::newRow("CONIN$") << u"CONIN$.a"_s << QString() << u"_CONIN$.a"_s + kTail;
    // Device numbers have a single digit, so COM10 must be left unchanged.
    QTest::newRow("COM10 is no device") << u"COM10.a"_s << QString() << u"COM10.a"_s + kTail;
    QTest::newRow("CONSOLE is no device") << u"CONSOLE.a"_s << QString() << u"CONSOLE.a"_s + kTail;
}

void ResultFileNameSuite::deviceNames()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, expected);
    const QString fileName = ResultFileName(Naming(name, className));
    QCOMPARE(fileName, expected);
    QVERIFY(!IsWindowsDeviceName(fileName));
}

QTEST_APPLESS_MAIN(ResultFileNameSuite)
#include "tst_result_file_name.moc"
