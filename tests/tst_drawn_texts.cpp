// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// What the window draws of a question file's texts, read from its pixels
// with the system's own fonts: accents over the letters they follow, in
// the question (on one line and wrapped) and in an answer, at every scale
// the suite runs at. Built for Windows, this runs on Windows' own platform
// under Wine, with Windows' fonts.

#include "design_fonts.h"
#include "fixture_files.h"
#include "form11.h"
#include "form11_places.h"
#include "program_fonts.h"
#include "question_files.h"
#include "questions_here.h"
#include "scratch_folder.h"
#include "shown_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t kAcute = u'\u0301';
constexpr char16_t kGrave = u'\u0300';

enum class Place { OneLineQuestion, WrappedQuestion, Answer };

} // namespace

Q_DECLARE_METATYPE(Place)

namespace {

// Letters of a filler line: neither above the small letters nor below the
// line, so that nothing of them comes near an accent of the line below.
const QString kFillerLetters = u"оосмнвоаеосм"_s;

// A line of words that just fits Label1 in `font`, so that one more blank
// and a letter go on to a line of their own: a wrapped question whose
// second line holds nothing but that letter.
QString FullLine(const QFont &font)
{
    const QFontMetrics metrics(font);
    // A margin, so that rounding in the label's layout cannot carry the
    // filler's last letters down; a point or a blank is narrower than any
    // letter that follows, so the letter does not fit after it.
    const int width = kLabel1Geometry.width() - 3;
    QString filler;
    for (int i = 0;; ++i) {
        const QChar next = i % 6 == 5 ? u' ' : kFillerLetters.at(i % kFillerLetters.size());
        if (metrics.horizontalAdvance(filler + next) <= width)
            filler += next;
        else if (metrics.horizontalAdvance(filler + u'.') <= width)
            filler += u'.';
        else
            return filler;
    }
}

// The window after its first press, showing `question` and `answer`; the
// form is made in the current folder's Query.txt.
class Shown
{
public:
    const TForm11 &Form() const { return *form_; }

    Shown(const ScratchFolder &folder, const QString &question, const QString &answer)
    {
        ok_ = WriteFixture(folder.FilePath(u"Query.txt"_s), QuestionFile(SameQuestions(question, answer)));
        form_.emplace(QuestionsHere());
        // Driven without showing the window: under Wine's Windows platform
        // the tests have no desktop to show it on, and grab() draws anyway.
        form_->FormShow();
        form_->Button1Click();
    }
    bool Ok() const { return ok_ && !form_->Label1->text().isEmpty(); }
    QImage Grab(Place place) const
    {
        return Control(place)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The same control in the same font and place, given another text.
    QImage GrabWith(Place place, const QString &text) const
    {
        if (place == Place::Answer)
            form_->RadioButton2->setText(text);
        else
            form_->Label1->setText(text);
        return Grab(place);
    }

private:
    QWidget *Control(Place place) const
    {
        return place == Place::Answer ? static_cast<QWidget *>(form_->RadioButton2) : form_->Label1;
    }

public:

private:
    bool ok_ = false;
    std::optional<TForm11> form_;
};

struct Box
{
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    bool IsEmpty() const { return right < 0; }
    void Add(int x, int y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

QString Described(const Box &box)
{
    return box.IsEmpty() ? u"nothing"_s
                         : u"x %1 to %2, y %3 to %4"_s.arg(box.left).arg(box.right).arg(box.top).arg(box.bottom);
}

bool Differ(QRgb a, QRgb b)
{
    return qAbs(qGray(a) - qGray(b)) > 60;
}

// What `image` holds beyond `under`, from column `firstColumn` on.
Box InkBeyond(const QImage &image, const QImage &under, int firstColumn)
{
    Box box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = firstColumn; x < image.width(); ++x)
            if (Differ(image.pixel(x, y), under.pixel(x, y)))
                box.Add(x, y);
    return box;
}

// How many rows high the accent is when a label with room to spare on all
// sides draws the letter with it, at the window's scale.
int AccentHeightWithRoom(const QString &letter, QChar accent, const QFont &font)
{
    const auto drawn = [&](const QString &text) {
        QLabel label(text);
        label.setFont(font);
        label.setContentsMargins(20, 20, 20, 20);
        label.adjustSize();
        return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage plain = drawn(letter);
    const Box box = InkBeyond(drawn(letter + accent), plain, 0);
    return box.IsEmpty() ? 0 : box.bottom - box.top + 1;
}

} // namespace

class DrawnTextsSuite : public ProgramFontsSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void accentOverItsLetter_data();
    void accentOverItsLetter();
    void longWordInsideTheWindow_data();
    void longWordInsideTheWindow();

private:
    std::optional<ScratchFolder> scratch_;
};

void DrawnTextsSuite::init()
{
    scratch_.emplace();
    QVERIFY(scratch_->IsCurrent());
}

void DrawnTextsSuite::cleanup()
{
    scratch_.reset();
}

void DrawnTextsSuite::accentOverItsLetter_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QChar>("accent");
    QTest::addColumn<Place>("place");

    const QString vowels = u"аеёиоуыэюя"_s;
    const QString letters = vowels + vowels.toUpper() + u"e"_s;
    const std::pair<QChar, const char *> accents[] = {{kAcute, "acute"}, {kGrave, "grave"}};
    const std::pair<Place, const char *> places[] = {{Place::OneLineQuestion, "question"},
                                                     {Place::WrappedQuestion, "wrapped question"},
                                                     {Place::Answer, "answer"}};
    for (const auto &[place, placeName] : places) {
        for (const auto &[accent, accentName] : accents) {
            for (QChar letter : letters)
                QTest::addRow("%s: %s over %s", placeName, accentName, qPrintable(QString(letter)))
                    << QString(letter) << accent << place;
        }
    }
}

// The accent's ink is what the window draws of the text with the accent
// and not without it. It must be there, within the letter's columns, above
// the letter's top and below the line above: over its own letter, not cut
// off at the label's top nor drawn over a word of another line.
void DrawnTextsSuite::accentOverItsLetter()
{
    QFETCH(QString, letter);
    QFETCH(QChar, accent);
    QFETCH(Place, place);

    const QString accented = letter + accent;
    const bool answer = place == Place::Answer;
    // Where the face lacks the accent, the window draws the text in one
    // that has it: the filler is measured in that.
    const QString filler = place == Place::WrappedQuestion
                               ? FullLine(SansSerifFontFor(accented, kQuestionTextPixels))
                               : QString();
    // In an answer, past a word: the round mark and its gap differ by
    // style, and the letter is to lie clear of them.
    const auto text = [&](const QString &word) {
        return answer ? u"Ответ "_s + word : filler + u' ' + word;
    };
    const Shown shown(*scratch_, answer ? u"Вопрос"_s : text(accented), answer ? text(accented) : u"Ответ"_s);
    QVERIFY(shown.Ok());
    // The letter with its accent as the window draws it; then the same
    // control without the accent, and with what stands before the letter
    // alone (the line above it in a wrapped question, the word before it
    // in an answer).
    const QImage marked = shown.Grab(place);
    const QImage plain = shown.GrabWith(place, text(letter));
    const QImage blank = shown.GrabWith(place, text(QString()));
    QCOMPARE(marked.size(), plain.size());

    // The option's round mark lies left of its text.
    const int firstColumn = answer ? qCeil(kOptionTextIndent * plain.devicePixelRatio()) : 0;
    QImage background = blank;
    background.fill(blank.pixel(blank.width() - 1, blank.height() - 1));
    const Box above = place == Place::WrappedQuestion ? InkBeyond(blank, background, firstColumn) : Box();
    const Box letterInk = InkBeyond(plain, blank, firstColumn);
    const Box accentInk = InkBeyond(marked, plain, firstColumn);
    QVERIFY2(!accentInk.IsEmpty(), "the text with the accent is drawn as the one without");
    QVERIFY(!letterInk.IsEmpty());
    QCOMPARE(above.IsEmpty(), place != Place::WrappedQuestion);

    const QString seen = u"accent %1; letter %2; line above %3 (scale %4)"_s.arg(
        Described(accentInk), Described(letterInk), Described(above)).arg(plain.devicePixelRatio());
    QVERIFY2(above.IsEmpty() || letterInk.top > above.bottom,
             qPrintable(u"the letter is not on a line of its own: "_s + seen));
    QVERIFY2(accentInk.left >= letterInk.left && accentInk.right <= letterInk.right,
             qPrintable(u"the accent is not within the letter's columns: "_s + seen));
    QVERIFY2(accentInk.bottom < letterInk.top, qPrintable(u"the accent is not above the letter: "_s + seen));
    // Drawn a fraction of a pixel further left or right, a slanted accent's
    // edge rows are shaded a little differently: a row either way.
    const int whole = AccentHeightWithRoom(letter, accent, SansSerifFontFor(accented, kQuestionTextPixels));
    QVERIFY2(qAbs(accentInk.bottom - accentInk.top + 1 - whole) <= 1,
             qPrintable(u"the accent is cut off: %1 rows high, in room to spare %2; "_s.arg(
                            accentInk.bottom - accentInk.top + 1).arg(whole) + seen));
    QVERIFY2(above.IsEmpty() || accentInk.top > above.bottom,
             qPrintable(u"the accent reaches the line above: "_s + seen));
    const int lineHeight =
        qCeil(QFontMetrics(SansSerifFont(kQuestionTextPixels)).height() * plain.devicePixelRatio());
    QVERIFY2(letterInk.top - accentInk.bottom < lineHeight / 2,
             qPrintable(u"the accent is drawn far above its letter: "_s + seen));
}

namespace {

QString Repeated(const QString &pattern, qsizetype length)
{
    QString text;
    while (text.size() < length)
        text += pattern;
    text.truncate(length);
    return text;
}

} // namespace

void DrawnTextsSuite::longWordInsideTheWindow_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("cut");

    // Words with nowhere a line may break: no blank, slash, hyphen or plus.
    const QString prose = u"Какой из перечисленных ниже ответов верен для формулы вещества "_s;
    QTest::newRow("80 capitals") << Repeated(u"ЭЛЕКТРОЭНЦЕФАЛОГРАФИЯ"_s, 80) << false;
    QTest::newRow("web address of 150") << Repeated(u"www.uchebnik.example.org"_s, 150) << false;
    QTest::newRow("formula of 400") << Repeated(u"C6H12O6CH3COOHKMnO4"_s, 400) << false;
    QTest::newRow("formula of 150 in prose")
        << prose + Repeated(u"C6H12O6CH3COOHKMnO4"_s, 150) + u" и почему?"_s << false;
    QTest::newRow("word of 3000") << Repeated(u"Водородосодержащий"_s, 3000) << true;
}

// A question with a word longer than a line is drawn inside the window's
// client area, at the size and with the cut that the checker reports (both
// take them from ShownInLabel1), the whole text offered where it is cut.
void DrawnTextsSuite::longWordInsideTheWindow()
{
    QFETCH(QString, question);
    QFETCH(bool, cut);

    const Shown shown(*scratch_, question, u"Ответ"_s);
    QVERIFY(shown.Ok());
    const QLabel &label = *shown.Form().Label1;
    const ShownText reported = ShownInLabel1(question);
    QCOMPARE(label.font().pixelSize(), reported.fitted.pixelSize);
    QCOMPARE(label.text(), reported.fitted.shown);
    QCOMPARE(reported.fitted.cut, cut);
    QCOMPARE(label.toolTip().isEmpty(), !cut);
    QCOMPARE(label.accessibleName(), question);

    // Label1 is a pixel wider than the client area; the text's ink stays
    // inside the client area and above the first option.
    const QImage drawn = shown.Grab(Place::OneLineQuestion);
    const qreal ratio = drawn.devicePixelRatio();
    QImage background = drawn;
    background.fill(drawn.pixel(drawn.width() - 1, drawn.height() - 1));
    const Box ink = InkBeyond(drawn, background, 0);
    QVERIFY(!ink.IsEmpty());
    const QString seen = u"ink %1 (scale %2)"_s.arg(Described(ink)).arg(ratio);
    QVERIFY2(ink.left > 0 && ink.right < qFloor(kClientSize.width() * ratio),
             qPrintable(u"the question runs to the window's edge: "_s + seen));
    QVERIFY2(ink.bottom < qFloor(shown.Form().RadioButton1->y() * ratio),
             qPrintable(u"the question runs under the first option: "_s + seen));
}

QTEST_MAIN(DrawnTextsSuite)
#include "tst_drawn_texts.moc"
