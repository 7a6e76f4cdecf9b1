// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// What the checker finds in a question file, from small files made out of
// the sample test with one fault each.

#include "dos_text.h"
#include "empty_boxes.h"
#include "findings.h"
#include "load_questions.h"
#include "shown_text.h"

#include <QMetaEnum>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include "fixture_files.h"
#include "program_fonts.h"
#include "question_files.h"
#include "utf16_file.h"
#include "windows1251_codec.h"

using namespace Qt::StringLiterals;

using Kind = Finding::Kind;
using Findings = QList<Finding>;

char *toString(const Finding &finding)
{
    const char *kind = QMetaEnum::fromType<Kind>().valueToKey(int(finding.kind));
    return qstrdup(QByteArray(kind) + " (question " + QByteArray::number(finding.question) + ", line "
                   + QByteArray::number(finding.line) + ")");
}

namespace {

// The UTF-8 sample's 125 lines, without their LFs.
QList<QByteArray> SampleLines()
{
    QList<QByteArray> lines = ReadAll(UTF8_SAMPLE_QUESTION_FILE).split('\n');
    lines.removeLast();   // after the last LF
    return lines;
}

QByteArray Joined(const QList<QByteArray> &lines, const char *lineEnd = "\n")
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + lineEnd;
    return bytes;
}

// The sample with line `number` (from 1) replaced.
QByteArray WithLine(int number, const QByteArray &line)
{
    QList<QByteArray> lines = SampleLines();
    lines[number - 1] = line;
    return Joined(lines);
}

QByteArray WithLineInserted(int number, const QByteArray &line)
{
    QList<QByteArray> lines = SampleLines();
    lines.insert(number - 1, line);
    return Joined(lines);
}

// Words of an ordinary length, `count` of them: a text that takes as much
// room as a teacher's long question or answer.
QByteArray Words(int count)
{
    QByteArray words;
    for (int i = 0; i < count; ++i)
        words += i ? " слово" : "Слово";
    return words;
}

// An answer that the wider options would show whole at the smallest size,
// and RadioButton1, a few pixels narrower, only cut.
QString OnlyWiderOptionsHold()
{
    QString text = u"Слово"_s;
    while (!ShownInOption(text, kNarrowestOption).fitted.cut)
        text += u'l';
    return text;
}

// The sample's eighth question has two correct answers, on purpose: every
// file made from it has this note.
const Finding kSampleNote{Kind::SeveralCorrectAnswers, 8, 36};

// A test whose every line is thick with what Windows-1251 has beyond the
// letters: quotes, dashes, the numero sign, non-breaking spaces, Ё and ё.
// In DOS most of these signs are letters, and the file must still not pass
// for DOS text.
QString PunctuatedTest()
{
    return QuestionFileText(RepeatedRecord({u"Пушкин\u00A0— автор «Евгения Онегина», том № 1… „Ёлка“?"_s,
                                            u"+Ёж, щётка, «Юг», № 5 — ъ"_s, u"-«Ё» — «ё», №\u00A02"_s,
                                            u"-– «Да» –"_s, u"-Ёлочки: «», „“, ‘’ — №№"_s}),
                            u"\n");
}

} // namespace

class CheckFindingsSuite : public ProgramFontsSuite
{
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
#ifndef Q_OS_WIN
    void cp866AsTheLibraryDecodesIt();
#endif
};

void CheckFindingsSuite::findings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Findings>("expected");

    const QList<QByteArray> sample = SampleLines();
    QTest::newRow("UTF-8 sample") << ReadAll(UTF8_SAMPLE_QUESTION_FILE) << Findings{kSampleNote};
    QTest::newRow("Windows-1251 sample with CR LF") << ReadAll(SAMPLE_QUESTION_FILE) << Findings{kSampleNote};

    QTest::newRow("empty line between two records")
        << WithLineInserted(16, "") << Findings{{Kind::LinesIgnored, 0, 126}, {Kind::ShiftedByEmptyLine, 4, 16}};
    QTest::newRow("empty line inside a record")
        << WithLineInserted(13, "") << Findings{{Kind::LinesIgnored, 0, 126}, {Kind::ShiftedByEmptyLine, 3, 13}};
    QTest::newRow("two empty lines")
        << WithLineInserted(16, "\n") << Findings{{Kind::LinesIgnored, 0, 126}, {Kind::ShiftedByEmptyLine, 4, 16}};
    QList<QByteArray> withoutLine3 = sample;
    withoutLine3.removeAt(2);
    QTest::newRow("a line left out")
        << Joined(withoutLine3) << Findings{{Kind::ShiftedByMissingLine, 1, 5}, {Kind::LinesMissing, 25, 125}};
    QList<QByteArray> withoutQuestion2 = sample;
    withoutQuestion2.removeAt(5);
    QTest::newRow("a question left out")
        << Joined(withoutQuestion2) << Findings{{Kind::ShiftedByMissingLine, 2, 6}, {Kind::LinesMissing, 25, 125}};
    // Measured with the window's fonts: what is only smaller is a note.
    QTest::newRow("question drawn smaller") << WithLine(6, Words(100)) << Findings{{Kind::QuestionDrawnSmaller, 2, 6}, kSampleNote};
    QTest::newRow("question cut") << WithLine(6, Words(500)) << Findings{{Kind::QuestionCut, 2, 6}, kSampleNote};
    QTest::newRow("answer drawn smaller") << WithLine(7, "-" + Words(14)) << Findings{{Kind::AnswerDrawnSmaller, 2, 7}, kSampleNote};
    QTest::newRow("answer cut") << WithLine(7, "-" + Words(40)) << Findings{{Kind::AnswerCut, 2, 7}, kSampleNote};
    // The shuffle may put any answer on RadioButton1.
    const QString onlyWider = OnlyWiderOptionsHold();
    QVERIFY(!ShownInOption(onlyWider, 2).fitted.cut);
    QTest::newRow("answer cut on the narrowest option only")
        << WithLine(7, "-" + onlyWider.toUtf8()) << Findings{{Kind::AnswerCut, 2, 7}, kSampleNote};
    // No face of the window has the emoji or the sign for uncertainty
    // (Unicode 11), here or under Wine; every sans serif one has «é» and «№».
    QTest::newRow("an emoji in an answer: a note")
        << WithLine(7, "-Нравится \xF0\x9F\x91\x8D") << Findings{{Kind::EmptyBoxes, 2, 7}, kSampleNote};
    QTest::newRow("a rare symbol in a question: a note")
        << WithLine(6, sample[5] + " \xE2\xAF\x91") << Findings{{Kind::EmptyBoxes, 2, 6}, kSampleNote};
    QTest::newRow("a control character: a box too")
        << WithLine(7, "-A\x01B") << Findings{{Kind::EmptyBoxes, 2, 7}, kSampleNote};
    // A word longer than a line is broken, not cut: nothing to say of it
    // until even the smallest size cannot hold it.
    QTest::newRow("a word of 150 letters: nothing")
        << WithLine(6, QByteArray("ЭЛЕКТРОЭНЦЕФАЛОГРАФИЯ").repeated(12).left(300)) << Findings{kSampleNote};
    QTest::newRow("a word of 3000 letters: cut")
        << WithLine(6, QByteArray("Водородосодержащий").repeated(170)) << Findings{{Kind::QuestionCut, 2, 6}, kSampleNote};
    QTest::newRow("drawable signs: nothing")
        << WithLine(7, "-Caf\xC3\xA9 \xE2\x84\x96 5") << Findings{kSampleNote};
    QTest::newRow("an empty answer shifts nothing")
        << WithLine(5, "") << Findings{{Kind::EmptyAnswer, 1, 5}, kSampleNote};
    QTest::newRow("empty question") << WithLine(6, "") << Findings{{Kind::EmptyQuestion, 2, 6}, kSampleNote};
    QTest::newRow("question of blanks") << WithLine(6, "  \t") << Findings{{Kind::EmptyQuestion, 2, 6}, kSampleNote};
    QTest::newRow("question that looks like an answer")
        << WithLine(6, "-" + sample[5]) << Findings{{Kind::QuestionLooksLikeAnswer, 2, 6}, kSampleNote};

    QTest::newRow("answer without its marker")
        << WithLine(3, sample[2].mid(1)) << Findings{{Kind::UnmarkedAnswer, 1, 3}, kSampleNote};
    QTest::newRow("no answer marked +")
        << WithLine(2, "-" + sample[1].mid(1)) << Findings{{Kind::NoCorrectAnswer, 1, 1}, kSampleNote};
    QTest::newRow("correct answer without its marker")
        << WithLine(2, sample[1].mid(1))
        << Findings{{Kind::UnmarkedAnswer, 1, 2}, {Kind::NoCorrectAnswer, 1, 1}, kSampleNote};
    QTest::newRow("two answers marked +")
        << WithLine(3, "+" + sample[2].mid(1)) << Findings{{Kind::SeveralCorrectAnswers, 1, 1}, kSampleNote};
    QTest::newRow("answer that is only its marker")
        << WithLine(4, "-") << Findings{{Kind::MarkerOnly, 1, 4}, kSampleNote};
    QTest::newRow("marker and blanks") << WithLine(4, "-  ") << Findings{{Kind::MarkerOnly, 1, 4}, kSampleNote};

    // Answers that the window draws as nothing, decided by its fonts' ink,
    // are as empty as an answer of blanks.
    for (const char16_t code : {u'\u200B', u'\uFEFF', u'\u2800', u'\u3164', u'\u115F'}) {
        const QByteArray invisible = QString(QChar(code)).toUtf8();
        // A filler that a face draws as a box is no longer invisible, only a box.
        const bool box = !CharactersShownAsBoxes(QString(QChar(code)), ShownInOption(QString(QChar(code)), 1).font).isEmpty();
        QTest::addRow("answer of U+%04X only", unsigned(code))
            << WithLine(4, "-" + invisible.repeated(3))
            << (box ? Findings{{Kind::EmptyBoxes, 1, 4}, kSampleNote} : Findings{{Kind::MarkerOnly, 1, 4}, kSampleNote});
        QTest::addRow("question of U+%04X and blanks", unsigned(code))
            << WithLine(6, invisible + " " + invisible)
            << (box ? Findings{{Kind::EmptyBoxes, 2, 6}, kSampleNote} : Findings{{Kind::EmptyQuestion, 2, 6}, kSampleNote});
    }
    QTest::newRow("a letter with a combining mark that draws: nothing")
        << WithLine(4, "-\xD0\xB8\xCC\x86") << Findings{kSampleNote};
    QTest::newRow("a combining mark alone draws: nothing") << WithLine(4, "-\xCC\x86") << Findings{kSampleNote};
    QTest::newRow("a zero-width space between letters: nothing")
        << WithLine(4, "-\xD0\xB0\xE2\x80\x8B\xD0\xB1") << Findings{kSampleNote};
    // Controls of writing direction make one answer look like another.
    for (const char16_t code : {u'\u202A', u'\u202B', u'\u202C', u'\u202D', u'\u202E', u'\u2066', u'\u2067',
                                u'\u2068', u'\u2069', u'\u200E', u'\u200F', u'\u061C'}) {
        const QByteArray control = QString(QChar(code)).toUtf8();
        QTest::addRow("U+%04X in an answer", unsigned(code))
            << WithLine(4, "-" + control + "21") << Findings{{Kind::DirectionControls, 1, 4}, kSampleNote};
        QTest::addRow("U+%04X in a question", unsigned(code))
            << WithLine(6, sample[5] + control) << Findings{{Kind::DirectionControls, 2, 6}, kSampleNote};
    }
    QTest::newRow("Hebrew letters, no control: nothing")
        << WithLine(4, "-\xD7\x90\xD7\x91 12") << Findings{kSampleNote};

    QTest::newRow("124 lines") << Joined(sample.first(124)) << Findings{kSampleNote, {Kind::LinesMissing, 25, 125}};
    QTest::newRow("126 lines: a note") << Joined(sample + QList<QByteArray>{"notes"})
                                       << Findings{{Kind::LinesIgnored, 0, 126}, kSampleNote};
    QTest::newRow("empty file") << QByteArray() << Findings{{Kind::LinesMissing, 1, 1}};

    QTest::newRow("old Mac line ends: one long line")
        << Joined(sample, "\r")
        << Findings{{Kind::LoneCarriageReturn, 1, 1}, {Kind::LinesMissing, 1, 2}, {Kind::QuestionCut, 1, 1}};
    QTest::newRow("lone CR inside a line")
        << WithLine(7, "-Пя\rть") << Findings{{Kind::LoneCarriageReturn, 2, 7}, kSampleNote};
    QTest::newRow("Ctrl-Z cuts a question")
        << WithLine(1, "Какая река\x1a самая длинная в Европе?")
        << Findings{{Kind::CtrlZCutsLine, 1, 1}, kSampleNote};
    QTest::newRow("Ctrl-Z after the last line: a note")
        << ReadAll(SAMPLE_QUESTION_FILE) + "\x1a" << Findings{{Kind::LinesIgnored, 0, 126}, kSampleNote};
    QTest::newRow("Ctrl-Z ending the last line cuts nothing")
        << Joined(sample).chopped(1) + "\x1a" << Findings{kSampleNote};

    QTest::newRow("UTF-8 with a byte-order mark") << "\xEF\xBB\xBF" + Joined(sample) << Findings{kSampleNote};
    QTest::newRow("byte-order mark on a Windows-1251 file")
        << "\xEF\xBB\xBF" + ReadAll(SAMPLE_QUESTION_FILE)
        << Findings{{Kind::ByteOrderMarkShown, 1, 1}, kSampleNote};
    QTest::newRow("a line in Windows-1251 within UTF-8")
        << WithLine(7, ReadAll(SAMPLE_QUESTION_FILE).split('\n').at(6).chopped(1))
        << Findings{{Kind::NotUtf8, 2, 7}, kSampleNote};
    QTest::newRow("invalid UTF-8 in a question")
        << WithLine(1, "\xD0\x9A\xD0") << Findings{{Kind::NotUtf8, 1, 1}, kSampleNote};

    const QString sampleText = QString::fromUtf8(ReadAll(UTF8_SAMPLE_QUESTION_FILE));
    QTest::newRow("UTF-16 LE with CR LF, as Notepad saves «Unicode»")
        << Utf16Le(QString(sampleText).replace(u"\n"_s, u"\r\n"_s)) << Findings{kSampleNote};
    QTest::newRow("UTF-16 BE with LF") << Utf16Be(sampleText) << Findings{kSampleNote};

    QTest::newRow("DOS text") << ReadAll(DOS_QUESTION_FILE) << Findings{{Kind::DosText, 0, 1}, kSampleNote};
    QTest::newRow("DOS text in all but its first question")
        << "What?\r\n" + ReadAll(DOS_QUESTION_FILE).mid(ReadAll(DOS_QUESTION_FILE).indexOf("\n") + 1)
        << Findings{{Kind::DosText, 0, 2}, kSampleNote};
    QTest::newRow("Windows-1251 full of punctuation") << Cp1251(PunctuatedTest()) << Findings{};
    QTest::newRow("UTF-8 full of punctuation") << PunctuatedTest().toUtf8() << Findings{};
    // «Ё» in DOS is «ли» and a frame: a frame is no punctuation to pass over.
    QTest::newRow("Windows-1251 letters in quotes")
        << Cp1251(QuestionFileText(
               RepeatedRecord({u"Буква «Ё»?"_s, u"+«Ё»"_s, u"-«Ё», «Ё»"_s, u"-«Ё» — «Ё»"_s, u"-№ «Ё»"_s}), u"\n"))
        << Findings{};
}

void CheckFindingsSuite::findings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Findings, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Query.txt"));
    QVERIFY(WriteFixture(path, bytes));

    QuestionTable table;
    ReadingFacts facts;
    QCOMPARE(LoadQuestions(table, path, &facts).status, LoadResult::Status::Loaded);
    QCOMPARE(CheckQuestionFile(table, facts), expected);
}

#ifndef Q_OS_WIN
// The DOS code page the checker reads words in, against the system
// library's (ICU, which Qt for Windows lacks). Below 0x80 ICU's IBM table
// gives some control bytes pictures; a question file's are ASCII.
void CheckFindingsSuite::cp866AsTheLibraryDecodesIt()
{
    QStringDecoder library("IBM866", QStringDecoder::Flag::Stateless);
    QVERIFY(library.isValid());
    for (int byte = 0x80; byte < 256; ++byte) {
        const QString expected = library(QByteArray(1, char(byte)));
        QCOMPARE(QString(QChar(Cp866Character(uchar(byte)))), expected);
    }
}
#endif

QTEST_MAIN(CheckFindingsSuite)
#include "tst_check_findings.moc"
