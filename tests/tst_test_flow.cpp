// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The test flow against a stand-in window, with a fixed seed.

#include "fake_view.h"
#include "question_files.h"
#include "random_source.h"
#include "test_flow.h"

#include <QSet>
#include <QTest>

#include <map>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

// Drives TestFlow press by press against a FakeView that records each screen, and compares the
// screens, the counts and the answers kept. Run ties the view, a seeded random source and the flow
// together and starts the flow, so a test begins at the start screen. From there 25 calls of
// NextQuestion bring the questions and the 26th brings the result; an answer is picked through the
// view between two calls. The options are shuffled, so tests find an answer by its first letter
// and not by its place. Two further tests call ShuffleAnswers directly, and the chances of the
// orders are judged by a chi-square statistic.
char *toString(const GivenAnswer &given)
{
    // Qt Test prints this for a failed comparison and frees it with delete[], so the text must be
    // allocated by qstrdup.
    return qstrdup(qPrintable(QStringLiteral("answer %1 «%2», %3")
                                  .arg(given.answer)
                                  .arg(given.text, given.right ? QStringLiteral("right") : QStringLiteral("wrong"))));
}

namespace {

// The option that shows the answer starting with this letter, or 0.
int OptionShowing(const FakeView &view, QChar letter)
{
    // Shown answers have lost their marker, so the fixture's "A7" begins with its letter. Options
    // count from 1, the array from 0.
    for (int k = 1; k <= 4; ++k)
        if (view.Question().answers.at(k - 1).startsWith(letter))
            return k;
    return 0;
}

// Chi-square statistic of observed counts against equal expected shares.
double ChiSquare(const std::vector<int> &counts, int total)
{
    // For counts 12 and 8 of 20 the expected share is 10 and the sum is 4/10 + 4/10 = 0.8. An
    // outcome that never occurred must be present as a zero, or both the share and the sum come
    // out wrong.
    const double expected = double(total) / double(counts.size());
    double sum = 0;
    for (int c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

// One test run from its start screen on; the default fixture makes answer A of each question the
// right one.
struct Run
{
    explicit Run(QuestionLineTexts cells = NumberedQuestions(), std::uint64_t seed = 7)
        : random(seed), flow(view, random, QuestionTable(std::move(cells)))
    {
        flow.Start();
    }
    // Members are built in the order of their declaration, and flow is given view and random, so
    // both must stay above it.
    FakeView view;
    RandomSource random;
    TestFlow flow;
};

} // namespace

class TestFlowSuite : public QObject
{
    Q_OBJECT

private slots:
    void testStart();
    void wholeRunShowsEveryQuestionOnce_data();
    void wholeRunShowsEveryQuestionOnce();
    void ordersDifferBetweenSeeds();
    void scoringFollowsTheMarker();
    void scoring_data();
    void scoring();
    void resultForEveryCount_data();
    void resultForEveryCount();
    void nothingChangesAfterTheResult();
    void partlyReadFileRunsToTheEnd();
    void shuffleGivesSixteenEquallyLikelyOrders();
    void shuffleSaysTheOrder();
    void answersKeptInTheFilesOrder_data();
    void answersKeptInTheFilesOrder();
    void firstQuestionIsUniform();
};

void TestFlowSuite::testStart()
{
    Run run;
    QCOMPARE(run.view.screens,
             std::vector<FakeView::Screen>{StartScreen{QString::fromUtf16(kStartCaption)}});
    QCOMPARE(run.flow.StepCount(), 0);
    QCOMPARE(run.flow.CorrectCount(), 0);
    // Questions count from 1, so 0 says that none has been asked yet.
    QCOMPARE(run.flow.Current(), 0);
    // The last line of the table, still with its marker: the start changes nothing in it.
    QCOMPARE(run.flow.Questions()(25, 5), u"-D25"_s);
}

void TestFlowSuite::wholeRunShowsEveryQuestionOnce_data()
{
    QTest::addColumn<std::uint64_t>("seed");
    QTest::newRow("seed 1") << std::uint64_t(1);
    QTest::newRow("seed 2") << std::uint64_t(2);
    QTest::newRow("seed 99") << std::uint64_t(99);
}

void TestFlowSuite::wholeRunShowsEveryQuestionOnce()
{
    QFETCH(std::uint64_t, seed);
    Run run(NumberedQuestions(), seed);
    QSet<QString> shown;
    for (int press = 1; press <= 25; ++press) {
        run.flow.NextQuestion();
        // The start screen is the first entry, hence one more than the presses.
        QCOMPARE(run.view.screens.size(), std::size_t(press + 1));   // one screen a press
        const QuestionScreen &screen = run.view.Question();
        const int q = run.flow.Current();
        QCOMPARE(run.flow.StepCount(), press);
        QCOMPARE(screen.question, u"Q%1"_s.arg(q));
        QVERIFY(run.flow.Asked(q));
        shown.insert(screen.question);
        QCOMPARE(screen.button1Caption, QString::fromUtf16(kNextCaption));

        QSet<QString> captions;
        for (int k = 1; k <= 4; ++k) {
            captions.insert(screen.answers.at(k - 1));
            // The option shows the stored line it stands for, without the marker.
            QCOMPARE(run.flow.Questions()(q, k + 1).mid(1), screen.answers.at(k - 1));
        }
        const QSet<QString> answers{u"A%1"_s.arg(q), u"B%1"_s.arg(q), u"C%1"_s.arg(q),
                                    u"D%1"_s.arg(q)};
        // Equality of the sets also rules out an answer shown twice, as a repeat would leave only
        // three members.
        QCOMPARE(captions, answers);
    }
    // With one question added per press, 25 different ones in 25 presses means that none came
    // twice.
    QCOMPARE(shown.size(), 25);
    QVERIFY(!run.flow.Finished());
    run.flow.NextQuestion();
    QVERIFY(run.flow.Finished());
    // The press that brings the result is counted as a step too.
    QCOMPARE(run.flow.StepCount(), 26);
}

void TestFlowSuite::ordersDifferBetweenSeeds()
{
    const auto order = [](std::uint64_t seed) {
        Run run(NumberedQuestions(), seed);
        QList<int> questions;
        for (int press = 1; press <= 25; ++press) {
            run.flow.NextQuestion();
            questions << run.flow.Current();
        }
        return questions;
    };
    // Equal seeds must repeat the order, which holds only while the flow takes its chances from
    // the random source it is given.
    QCOMPARE(order(5), order(5));
    QVERIFY(order(5) != order(6));
}

void TestFlowSuite::scoringFollowsTheMarker()
{
    Run run;
    QSet<int> placesOfTheCorrectAnswer;
    for (int press = 1; press <= 25; ++press) {
        run.flow.NextQuestion();
        const int correct = OptionShowing(run.view, u'A');
        QVERIFY(correct != 0);
        placesOfTheCorrectAnswer.insert(correct);
        run.view.Pick(correct);
    }
    run.flow.NextQuestion();
    QCOMPARE(run.flow.CorrectCount(), 25);
    // The right answer was met in all four places, so the full score cannot come from a rule tied
    // to one position.
    QCOMPARE(placesOfTheCorrectAnswer, (QSet<int>{1, 2, 3, 4}));
}

void TestFlowSuite::scoring_data()
{
    QTest::addColumn<QString>("markers");
    QTest::addColumn<QString>("pick");   // the answer letter picked each time, or none
    QTest::addColumn<int>("correct");

    // The n-th character of the markers belongs to the n-th answer of every question, and the same
    // letter is picked each time, so the score is either 0 or 25.
    QTest::newRow("no choice scores nothing") << u"+---"_s << QString() << 0;
    QTest::newRow("wrong choice scores nothing") << u"+---"_s << u"B"_s << 0;
    QTest::newRow("two correct: the first scores") << u"-+-+"_s << u"B"_s << 25;
    QTest::newRow("two correct: the second scores") << u"-+-+"_s << u"D"_s << 25;
    QTest::newRow("two correct: a wrong one does not") << u"-+-+"_s << u"C"_s << 0;
    QTest::newRow("no correct answer at all") << u"----"_s << u"A"_s << 0;
    QTest::newRow("every answer correct") << u"++++"_s << u"C"_s << 25;
}

void TestFlowSuite::scoring()
{
    QFETCH(QString, markers);
    QFETCH(QString, pick);
    QFETCH(int, correct);

    Run run(NumberedQuestions(markers));
    for (int press = 1; press <= 25; ++press) {
        run.flow.NextQuestion();
        if (!pick.isEmpty())
            run.view.Pick(OptionShowing(run.view, pick.at(0)));
    }
    // The score is read after this press, the one that follows the last pick.
    run.flow.NextQuestion();
    QCOMPARE(run.flow.CorrectCount(), correct);
}

void TestFlowSuite::resultForEveryCount_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("grade");
    QTest::addColumn<std::optional<ResultColour>>("colour");

    constexpr auto text = ResultColour::WindowText;
    constexpr auto lime = ResultColour::Lime;
    constexpr auto navy = ResultColour::Navy;
    constexpr auto red = ResultColour::Red;
    const std::optional<ResultColour> kept;   // the design colour stays
    // The grade is the count divided by three without the remainder: 17 gives 5, and 24 and 25
    // both give 8. The colour goes with the grade, and from 18 right answers on none is set.
    const std::vector<std::tuple<int, int, std::optional<ResultColour>>> rows{
        {0, 0, text},  {1, 0, text},  {2, 0, text},  {3, 1, text},  {4, 1, text},
        {5, 1, text},  {6, 2, text},  {7, 2, text},  {8, 2, text},  {9, 3, lime},
        {10, 3, lime}, {11, 3, lime}, {12, 4, navy}, {13, 4, navy}, {14, 4, navy},
        {15, 5, red},  {16, 5, red},  {17, 5, red},  {18, 6, kept}, {19, 6, kept},
        {20, 6, kept}, {21, 7, kept}, {22, 7, kept}, {23, 7, kept}, {24, 8, kept},
        {25, 8, kept}};
    for (const auto &[correct, grade, colour] : rows)
        QTest::addRow("%d correct", correct) << correct << grade << colour;
}

void TestFlowSuite::resultForEveryCount()
{
    QFETCH(int, correct);
    QFETCH(int, grade);
    QFETCH(std::optional<ResultColour>, colour);

    Run run;
    for (int press = 1; press <= 25; ++press) {
        run.flow.NextQuestion();
        // The first presses are answered right and the rest wrong: for 9, presses 1 to 9 pick A
        // and 10 to 25 pick B, which gives grade 3 and lime.
        run.view.Pick(OptionShowing(run.view, press <= correct ? u'A' : u'B'));
    }
    run.flow.NextQuestion();

    QCOMPARE(run.flow.Grade(), grade);
    QCOMPARE(run.view.screens.size(), std::size_t(27));   // the start, 25 questions, the result
    QCOMPARE(run.view.Result(),
             (ResultScreen{u"Тест завершен!\n\rПравильных ответов - %1\n\rВаша Оценка - %2"_s.arg(correct).arg(grade),
                           colour, 26}));
}

void TestFlowSuite::nothingChangesAfterTheResult()
{
    Run run;
    for (int press = 1; press <= 25; ++press)
        run.flow.NextQuestion();
    // Looked up while the last question is still the screen shown, for use after the result has
    // replaced it.
    const int correctOption = OptionShowing(run.view, u'A');
    run.flow.NextQuestion();
    const std::vector<FakeView::Screen> atResult = run.view.screens;

    // No question was answered before, so a late pick that still counted would raise the score
    // from 0 to 1.
    run.view.Pick(correctOption);
    run.flow.NextQuestion();
    run.flow.NextQuestion();

    QCOMPARE(run.view.screens, atResult);
    QCOMPARE(run.flow.StepCount(), 26);
    QCOMPARE(run.flow.CorrectCount(), 0);
}

// What a read error leaves: the first lines, the rest empty.
void TestFlowSuite::partlyReadFileRunsToTheEnd()
{
    QuestionLineTexts partial;
    partial[0] = u"Q1"_s;
    partial[1] = u"+A1"_s;
    FakeView view;
    RandomSource random(3);
    TestFlow flow(view, random, QuestionTable(partial));
    flow.Start();

    // Questions without text take a press like the others, so the result still comes with the
    // 26th.
    for (int press = 1; press <= 26; ++press)
        flow.NextQuestion();
    QVERIFY(flow.Finished());
}

void TestFlowSuite::shuffleGivesSixteenEquallyLikelyOrders()
{
    RandomSource random(2024);
    random.Reseed();
    std::map<QString, int> orders;
    constexpr int kDraws = 16000;
    for (int i = 0; i < kDraws; ++i) {
        // A fresh table for each draw: shuffling one table again and again would combine the
        // exchanges and reach orders that a single shuffle cannot. The markers a to d make the
        // first character of each line name its place in the file.
        QuestionTable table(NumberedQuestions(u"abcd"));
        ShuffleAnswers(table, 1, random);
        QString order;
        for (int line = 2; line <= 5; ++line)
            order += table(1, line).at(0);
        ++orders[order];
    }
    // Exchanging answers 1-2, 3-4, 1-4, 2-3, each or not, reaches these and
    // none of the other eight orders of four.
    QStringList reached;
    // The map is sorted by its keys, so the expected list below has to stay in alphabetical order.
    for (const auto &entry : orders)
        reached << entry.first;
    const QStringList expected{u"abcd"_s, u"abdc"_s, u"acbd"_s, u"adbc"_s, u"bacd"_s, u"badc"_s,
                               u"bcad"_s, u"bdac"_s, u"cadb"_s, u"cbda"_s, u"cdab"_s, u"cdba"_s,
                               u"dacb"_s, u"dbca"_s, u"dcab"_s, u"dcba"_s};
    QCOMPARE(reached, expected);

    // All 16 orders are known to be present here, each expected 1000 times. One at 1100 and
    // another at 900 would add 10 each to the statistic.
    std::vector<int> counts;
    for (const auto &entry : orders)
        counts.push_back(entry.second);
    // 15 degrees of freedom; exceeded with probability 0.001 by a fair shuffle.
    const double chiSquare = ChiSquare(counts, kDraws);
    QVERIFY2(chiSquare < 37.70, qPrintable(u"chi-square %1"_s.arg(chiSquare)));
}

void TestFlowSuite::shuffleSaysTheOrder()
{
    RandomSource random(77);
    random.Reseed();
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        QuestionTable table(NumberedQuestions(u"abcd"));
        const AnswerOrder order = ShuffleAnswers(table, 1, random);
        QString shown;
        // An entry of 3 for an option means the file's third answer, whose line begins with 'a' +
        // 3 - 1, that is 'c'.
        for (int option = 1; option <= 4; ++option) {
            // Answer n of the file is the line that began with the n-th letter.
            QCOMPARE(table(1, option + 1).at(0), QChar(u'a' + order.at(option - 1) - 1));
            shown += table(1, option + 1).at(0);
        }
        seen.insert(shown);
    }
    // With 16 equally likely orders, the chance that 200 draws miss one of them is about 4 in
    // 100,000.
    QCOMPARE(seen.size(), 16);
}

void TestFlowSuite::answersKeptInTheFilesOrder_data()
{
    QTest::addColumn<QString>("markers");
    // Question q is answered with answer picks[q % 5] of the file; 0 leaves it unanswered.
    QTest::addColumn<QString>("picks");

    QTest::newRow("one right answer, some left") << u"+---"_s << u"01234"_s;
    // Of every five questions those picked as 2, 4 and 4 are right, so 15 of the 25 count.
    QTest::newRow("two right answers, all answered") << u"-+-+"_s << u"12344"_s;
    QTest::newRow("none right") << u"----"_s << u"43210"_s;
    QTest::newRow("nothing picked at all") << u"+---"_s << u"00000"_s;
}

void TestFlowSuite::answersKeptInTheFilesOrder()
{
    QFETCH(QString, markers);
    QFETCH(QString, picks);
    // Depends on the question's number, not on when it is asked, so the loop after the run can
    // work out the same pick again. With picks "12344" question 7 has 7 % 5 = 2 and gets answer 3.
    const auto picked = [&](int q) { return picks.at(q % 5).digitValue(); };
    Run run(NumberedQuestions(markers));
    for (int press = 1; press <= 25; ++press) {
        run.flow.NextQuestion();
        const int answer = picked(run.flow.Current());
        // Turns the answer's number in the file into the option that shows it after the shuffle.
        if (answer != 0)
            run.view.Pick(OptionShowing(run.view, QChar(u'A' + answer - 1)));
    }
    run.flow.NextQuestion();

    int right = 0;
    for (int q = 1; q <= 25; ++q) {
        const int answer = picked(q);
        // An unanswered question is expected as a default GivenAnswer. Otherwise the number and
        // text are the file's own: answer 3 of question 7 is kept as 3 and "C7", whichever option
        // showed it.
        const GivenAnswer expected =
            answer == 0 ? GivenAnswer{}
                        : GivenAnswer{answer, QChar(u'A' + answer - 1) + QString::number(q), markers.at(answer - 1) == u'+'};
        // Answers are stored by question number, not in the order the questions were asked.
        QCOMPARE(run.flow.Answers().at(q - 1), expected);
        right += expected.right;
    }
    QCOMPARE(run.flow.CorrectCount(), right);
}

void TestFlowSuite::firstQuestionIsUniform()
{
    // Sized for all the questions beforehand, so one that never comes first stays as a zero. Its
    // expected share is 5000 / 25 = 200, and missing it would add 200 to the statistic, far past
    // the limit.
    std::vector<int> counts(25);
    constexpr int kRuns = 5000;
    // One first question from each of the seeds 0 to 4999: a fixed set, so the outcome repeats
    // from run to run.
    for (std::uint64_t seed = 0; seed < kRuns; ++seed) {
        Run run(NumberedQuestions(), seed);
        run.flow.NextQuestion();
        ++counts.at(run.flow.Current() - 1);
    }
    // 24 degrees of freedom, p = 0.001.
    const double chiSquare = ChiSquare(counts, kRuns);
    QVERIFY2(chiSquare < 51.18, qPrintable(u"chi-square %1"_s.arg(chiSquare)));
}

QTEST_APPLESS_MAIN(TestFlowSuite)
#include "tst_test_flow.moc"
