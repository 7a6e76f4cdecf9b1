// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// How the window fits a question or an answer too long for its place: the
// largest size that fits, down to the smallest, then a cut marked with "…".
// The window and the checker both decide through these functions.

#include "design_fonts.h"
#include "form11_places.h"
#include "window_texts.h"

#include <QFontMetrics>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Ordinary Russian prose of a given length, in words as a teacher writes
// them, so that lines wrap at word breaks as they would.
QString Prose(qsizetype length)
{
    const QString words = u"Какой из перечисленных ниже городов был столицей государства "
                          u"в то время, когда в нём правил упомянутый в учебнике князь, "
                          u"и почему именно этот город выбрали для такого важного дела? "_s;
    QString text;
    while (text.size() < length)
        text += words;
    text.truncate(length);
    return text;
}

// Whether a text drawn at a size stays within what the window has for it:
// a question the label's width above the first option, an answer the
// narrowest option's width past its round mark.
bool Fits(bool question, const QString &text, int pixels)
{
    const QFontMetrics metrics(SansSerifFont(pixels));
    if (!question)
        return metrics.horizontalAdvance(text) <= kRadioButton1Geometry.width() - kOptionTextIndent;
    const QRect drawn = metrics.boundingRect(QRect(0, 0, kLabel1Geometry.width(), 1 << 24),
                                             Qt::AlignHCenter | Qt::TextWordWrap, text);
    return drawn.height() <= OptionGeometry(kRadioButton1Geometry).top() - kLabel1Geometry.top()
           && drawn.width() <= kLabel1Geometry.width();
}

// A word of `length` characters with no blank in it and nowhere else a
// line may break (no slash, hyphen or plus), the way long words come in
// tests: a chemical formula, a web address without a path, a word in
// capitals.
QString LongWord(qsizetype length, const QString &pattern)
{
    QString word;
    while (word.size() < length)
        word += pattern;
    word.truncate(length);
    return word;
}

enum class Outcome { DesignSize, Smaller, Cut };

} // namespace

Q_DECLARE_METATYPE(Outcome)

class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    void longTexts_data();
    void longTexts();
    void lineBreaksCount();
    void longWords_data();
    void longWords();
};

void TextFitTest::longTexts_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<int>("length");
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("question of 450 characters") << true << 450 << Outcome::DesignSize;
    QTest::newRow("question of 750 characters") << true << 750 << Outcome::Smaller;
    QTest::newRow("question of 1000 characters") << true << 1000 << Outcome::Smaller;
    QTest::newRow("question of 3000 characters") << true << 3000 << Outcome::Cut;
    QTest::newRow("answer of 60 characters") << false << 60 << Outcome::DesignSize;
    QTest::newRow("answer of 120 characters") << false << 120 << Outcome::Cut;
    QTest::newRow("answer of 300 characters") << false << 300 << Outcome::Cut;
}

void TextFitTest::longTexts()
{
    QFETCH(bool, question);
    QFETCH(int, length);
    QFETCH(Outcome, outcome);

    const QString text = Prose(length);
    const FittedText fitted = question ? FitQuestion(text) : FitAnswer(text, kRadioButton1Geometry);
    qInfo("%d characters: %d px, %s", int(text.size()), fitted.pixelSize,
          fitted.cut ? qPrintable(u"cut after %1 characters"_s.arg(fitted.shown.size() - 1))
                     : "whole");

    QVERIFY(Fits(question, fitted.shown, fitted.pixelSize));
    QCOMPARE(fitted.cut, outcome == Outcome::Cut);
    switch (outcome) {
    case Outcome::DesignSize:
        QCOMPARE(fitted.pixelSize, kQuestionTextPixels);
        QCOMPARE(fitted.shown, text);
        break;
    case Outcome::Smaller:
        QVERIFY(fitted.pixelSize < kQuestionTextPixels);
        QVERIFY(fitted.pixelSize >= kSmallestTextPixels);
        QCOMPARE(fitted.shown, text);
        // The largest size that fits, not merely one that does.
        QVERIFY(!Fits(question, text, fitted.pixelSize + 1));
        break;
    case Outcome::Cut: {
        QCOMPARE(fitted.pixelSize, kSmallestTextPixels);
        QVERIFY(!Fits(question, text, kSmallestTextPixels));
        QVERIFY(fitted.shown.endsWith(u'…'));
        const QString start = fitted.shown.chopped(1);
        QVERIFY(!start.isEmpty());
        QVERIFY(text.startsWith(start));
        QVERIFY2(!start.back().isSpace(), "the mark stands after a blank");
        // As much as fits: the next word's first letter would not.
        qsizetype next = start.size();
        while (next < text.size() && text.at(next).isSpace())
            ++next;
        QVERIFY(!Fits(question, text.left(next + 1) + u'…', kSmallestTextPixels));
        break;
    }
    }
}

// A question's own line breaks take room as wrapped lines do.
void TextFitTest::lineBreaksCount()
{
    const QString lines = QStringList(20, u"Строка"_s).join(u'\n');
    const FittedText fitted = FitQuestion(lines);
    QVERIFY(fitted.pixelSize < kQuestionTextPixels || fitted.cut);
    QVERIFY(Fits(true, fitted.shown, fitted.pixelSize));
    QVERIFY(Fits(true, Prose(100), kQuestionTextPixels));
}

void TextFitTest::longWords_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("word");
    QTest::addColumn<Outcome>("outcome");

    const QString capitals = LongWord(80, u"ЭЛЕКТРОЭНЦЕФАЛОГРАФИЯ"_s);
    const QString address = LongWord(150, u"www.uchebnik.example.org"_s);
    const QString equation = LongWord(400, u"C6H12O6CH3COOHKMnO4"_s);
    const QString huge = LongWord(2000, u"Водородосодержащий"_s);
    QTest::newRow("80 capitals") << capitals << capitals << Outcome::DesignSize;
    QTest::newRow("web address of 150") << address << address << Outcome::DesignSize;
    QTest::newRow("formula of 400") << equation << equation << Outcome::DesignSize;
    QTest::newRow("one word of 2000") << huge << huge << Outcome::Cut;
    QTest::newRow("a long word inside prose")
        << Prose(120) + u' ' + address + u' ' + Prose(120) << address << Outcome::DesignSize;
    QTest::newRow("a long word inside long prose")
        << Prose(500) + u' ' + equation + u' ' + Prose(100) << equation << Outcome::Smaller;
}

// A word wider than the label is broken at the line's edge and nowhere
// else: the question stays within the window, every other word whole.
void TextFitTest::longWords()
{
    QFETCH(QString, question);
    QFETCH(QString, word);
    QFETCH(Outcome, outcome);

    const FittedText fitted = FitQuestion(question);
    qInfo("%d characters: %d px, %s", int(question.size()), fitted.pixelSize,
          fitted.cut ? "cut" : "whole");
    QVERIFY(!Fits(true, word, fitted.pixelSize));   // would run out unbroken
    QVERIFY2(Fits(true, fitted.shown, fitted.pixelSize), qPrintable(fitted.shown));
    QCOMPARE(fitted.cut, outcome == Outcome::Cut);
    QCOMPARE(fitted.pixelSize == kQuestionTextPixels, outcome == Outcome::DesignSize);

    // Taking the breaks out again gives the text: nothing else changed, and
    // every break lies inside the long word.
    QString joined;
    for (qsizetype i = 0; i < fitted.shown.size(); ++i) {
        if (fitted.shown.at(i) != u'\n') {
            joined += fitted.shown.at(i);
            continue;
        }
        const qsizetype at = joined.size();
        const qsizetype wordStart = question.indexOf(word);
        QVERIFY2(at > wordStart && at < wordStart + word.size(),
                 qPrintable(u"broken at %1, outside the long word (%2 to %3)"_s.arg(at).arg(wordStart)
                                .arg(wordStart + word.size())));
    }
    QVERIFY(joined.size() >= 2);
    if (fitted.cut)
        QVERIFY(question.startsWith(joined.chopped(1)));
    else
        QCOMPARE(joined, question);
}

QTEST_MAIN(TextFitTest)
#include "tst_text_fit.moc"
