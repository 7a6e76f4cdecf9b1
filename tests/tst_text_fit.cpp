// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// How the window fits a question or an answer too long for its place: the
// largest size that fits, down to the smallest, then a cut marked with "…".
// What is decided is measured in the window's own controls as designed: the
// question in Label1 above the first option, an answer in its option's
// room past the round mark, as the control's style lays it out.

#include "form11_design.h"
#include "program_fonts.h"
#include "shown_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

#include <optional>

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

QFont AtPixels(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

// Whether Label1 draws a text at a size within its own contents, with its
// own alignment, above the first option.
bool FitsInLabel1(const Form11Controls &controls, const QString &text, int pixels)
{
    const QLabel &label = *controls.Label1;
    const QRect drawn = QFontMetrics(AtPixels(label.font(), pixels))
                            .boundingRect(label.contentsRect(), int(label.alignment()) | Qt::TextWordWrap,
                                          text);
    return drawn.bottom() < controls.RadioButton1->y() && drawn.left() >= label.contentsRect().left()
           && drawn.right() <= label.contentsRect().right();
}

// Whether RadioButton1, the narrowest option, draws a text at a size within
// the room its style gives the text.
bool FitsInOption(const Form11Controls &controls, const QString &text, int pixels)
{
    QRadioButton &option = *controls.RadioButton1;
    QStyleOptionButton style;
    style.initFrom(&option);
    const QRect room = option.style()->subElementRect(QStyle::SE_RadioButtonContents, &style, &option);
    return QFontMetrics(AtPixels(option.font(), pixels)).horizontalAdvance(text) <= room.width();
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

class TextFitSuite : public ProgramFontsSuite
{
    Q_OBJECT

private slots:
    void initTestCase();
    void longTexts_data();
    void longTexts();
    void lineBreaksCount();
    void longWords_data();
    void longWords();

private:
    QWidget window_;
    Form11Controls controls_;
};

void TextFitSuite::initTestCase()
{
    controls_ = CreateForm11Design(window_);
}

void TextFitSuite::longTexts_data()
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

void TextFitSuite::longTexts()
{
    QFETCH(bool, question);
    QFETCH(int, length);
    QFETCH(Outcome, outcome);

    const QString text = Prose(length);
    const auto shown = [question](const QString &t, int pixels = kQuestionTextPixels) {
        return question ? ShownInLabel1(t, pixels).fitted : ShownInOption(t, kNarrowestOption).fitted;
    };
    const FittedText fitted = shown(text);
    qInfo("%d characters: %d px, %s", int(text.size()), fitted.pixelSize,
          fitted.cut ? qPrintable(u"cut after %1 characters"_s.arg(fitted.shown.size() - 1))
                     : "whole");

    const bool fits = question ? FitsInLabel1(controls_, fitted.shown, fitted.pixelSize)
                               : FitsInOption(controls_, fitted.shown, fitted.pixelSize);
    QVERIFY2(fits, "what is shown runs out of its control");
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
        // The largest size that fits, not merely one that does: a pixel more
        // and the label has no room for the whole text.
        QVERIFY(!FitsInLabel1(controls_, text, fitted.pixelSize + 1));
        break;
    case Outcome::Cut: {
        QCOMPARE(fitted.pixelSize, kSmallestTextPixels);
        QVERIFY(!(question ? FitsInLabel1(controls_, text, kSmallestTextPixels)
                           : FitsInOption(controls_, text, kSmallestTextPixels)));
        QVERIFY(fitted.shown.endsWith(u'…'));
        const QString start = fitted.shown.chopped(1);
        QVERIFY(!start.isEmpty());
        QVERIFY(text.startsWith(start));
        QVERIFY2(!start.back().isSpace(), "the mark stands after a blank");
        // As much as fits: with the next word's first letter, the text is
        // itself too long for the smallest size and is cut in turn.
        qsizetype next = start.size();
        while (next < text.size() && text.at(next).isSpace())
            ++next;
        QVERIFY(shown(text.left(next + 1) + u'…').cut);
        break;
    }
    }
}

// A question's own line breaks take room as wrapped lines do.
void TextFitSuite::lineBreaksCount()
{
    const QString lines = QStringList(20, u"Строка"_s).join(u'\n');
    QVERIFY(!FitsInLabel1(controls_, lines, kQuestionTextPixels));
    const FittedText fitted = ShownInLabel1(lines).fitted;
    QVERIFY(fitted.pixelSize < kQuestionTextPixels || fitted.cut);
    QVERIFY(FitsInLabel1(controls_, fitted.shown, fitted.pixelSize));
    QVERIFY(FitsInLabel1(controls_, Prose(100), kQuestionTextPixels));
}

void TextFitSuite::longWords_data()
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
        << Prose(300) + u' ' + equation + u' ' + Prose(50) << equation << Outcome::Smaller;
}

// A word wider than the label is broken at the line's edge and nowhere
// else: the question stays within the window, every other word whole.
void TextFitSuite::longWords()
{
    QFETCH(QString, question);
    QFETCH(QString, word);
    QFETCH(Outcome, outcome);

    const FittedText fitted = ShownInLabel1(question).fitted;
    qInfo("%d characters: %d px, %s", int(question.size()), fitted.pixelSize,
          fitted.cut ? "cut" : "whole");
    QVERIFY(!FitsInLabel1(controls_, word, fitted.pixelSize));   // would run out unbroken
    QVERIFY2(FitsInLabel1(controls_, fitted.shown, fitted.pixelSize), qPrintable(fitted.shown));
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

QTEST_MAIN(TextFitSuite)
#include "tst_text_fit.moc"
