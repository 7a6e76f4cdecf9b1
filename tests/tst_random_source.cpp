// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "random_source.h"

#include <QTest>

#include <vector>

class RandomSourceSuite : public QObject
{
    Q_OBJECT

private slots:
    void drawsAreUniform_data();
    void drawsAreUniform();
    void fixedSeedRepeats();
    void freshSeedsDiffer();
};

void RandomSourceSuite::drawsAreUniform_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("bound");   // chi-square exceeded with p = 0.001
    // The bounds belong to n - 1 degrees of freedom, here 9 and below 24. With n = 1 each draw
    // must be 0, so the statistic is exactly 0.
    QTest::newRow("below 10") << 10 << 27.88;
    QTest::newRow("below 25") << 25 << 51.18;
    QTest::newRow("below 1") << 1 << 0.0;
}

void RandomSourceSuite::drawsAreUniform()
{
    QFETCH(int, n);
    QFETCH(double, bound);
    // A fixed seed gives the same draws on each run, so the test cannot fail now and then by
    // chance.
    RandomSource random(11);
    random.Reseed();
    std::vector<int> counts(n);
    // Makes the expected count 2000 for each value, the figure used in the sum below.
    const int draws = 2000 * n;
    for (int i = 0; i < draws; ++i) {
        const int draw = random.Below(n);
        // Checked before the draw is used as an index into counts.
        QVERIFY(draw >= 0 && draw < n);
        ++counts[draw];
    }
    double chiSquare = 0;
    for (int c : counts)
        chiSquare += (c - 2000.0) * (c - 2000.0) / 2000.0;
    QVERIFY2(chiSquare <= bound, qPrintable(QString::number(chiSquare)));
}

void RandomSourceSuite::fixedSeedRepeats()
{
    RandomSource a(42);
    RandomSource b(42);
    a.Reseed();
    b.Reseed();
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) {
        first.push_back(a.Below(1000));
        QCOMPARE(first.back(), b.Below(1000));
    }
    a.Reseed();   // a fixed seed starts the same sequence again
    for (int i = 0; i < 50; ++i)
        QCOMPARE(a.Below(1000), first[i]);
}

void RandomSourceSuite::freshSeedsDiffer()
{
    RandomSource a;
    RandomSource b;
    a.Reseed();
    b.Reseed();
    std::vector<int> fromA, fromB;
    for (int i = 0; i < 8; ++i) {
        fromA.push_back(a.Below(1 << 30));
        fromB.push_back(b.Below(1 << 30));
    }
    // Eight draws of 30 bits agree by chance once in 2 to the power 240, so equal lists mean equal
    // seeds.
    QVERIFY(fromA != fromB);
}

QTEST_APPLESS_MAIN(RandomSourceSuite)
#include "tst_random_source.moc"
