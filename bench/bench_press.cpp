// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// One press of Button1: the test's step and the window's repaint, on Qt's
// offscreen platform, with the sample file and with a file whose every line
// is 2,000 characters long; the baseline repaints the same window without a
// press. CPU time, as the machine is shared; a fresh window for every test
// of 26 presses, made outside the timing, so QBENCHMARK does not fit.
//
// usage: bench_press [TESTS]
// prints: press_ordinary_us=P repaint_ordinary_us=R press_2000_chars_us=... repaint_2000_chars_us=...

#include "form11.h"
#include "program_start.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

double CpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// 125 lines of 2,000 characters of Russian words, answers marked as usual.
QByteArray LongLines()
{
    const QString words = QStringLiteral("Какая река самая длинная в Европе? ");
    QString text;
    while (text.size() < 2000)
        text += words;
    text.truncate(2000);
    QString file;
    for (int q = 0; q < 25; ++q) {
        file += text + QStringLiteral("\r\n");
        for (int a = 0; a < 4; ++a)
            file += (a == 1 ? u'+' : u'-') + text.left(1999) + QStringLiteral("\r\n");
    }
    QStringEncoder cp1251("windows-1251");
    return cp1251(file);
}

std::unique_ptr<TForm11> ShownForm(const QString &dir)
{
    QDir::setCurrent(dir);
    auto form = std::make_unique<TForm11>(PrepareStart({}).questions, RandomSource(20261218));
    form->show();
    QApplication::processEvents();
    return form;
}

void Step(TForm11 &form, bool press)
{
    if (press)
        form.Button1->click();
    form.repaint();
    QApplication::processEvents();
}

// CPU time per step over TESTS whole tests, press or repaint alone.
double PerStep(const QString &dir, int tests, bool press)
{
    double spent = 0;
    int steps = 0;
    for (int t = 0; t < tests; ++t) {
        auto form = ShownForm(dir);
        if (!press)
            Step(*form, true);   // a question on screen, as a press leaves it
        const double start = CpuMicroseconds();
        for (int i = 0; i <= kQuestionCount; ++i, ++steps)
            Step(*form, press);
        spent += CpuMicroseconds() - start;
    }
    return spent / steps;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int tests = argc > 1 ? std::atoi(argv[1]) : 20;
    QTemporaryDir ordinary, longLines;
    QFile sample(QStringLiteral(SAMPLE_QUESTION_FILE));
    const std::pair<const QTemporaryDir &, QByteArray> files[] = {
        {ordinary, sample.open(QIODevice::ReadOnly) ? sample.readAll() : QByteArray()},
        {longLines, LongLines()}};
    for (const auto &[dir, bytes] : files) {
        QFile file(QDir(dir.path()).filePath(QStringLiteral("Query.txt")));
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fputs("bench_press: cannot write the question files\n", stderr);
            return 2;
        }
    }
    for (const auto &[name, dir] : {std::pair{"ordinary", ordinary.path()},
                                    std::pair{"2000_chars", longLines.path()}})
        std::printf("press_%s_us=%.1f repaint_%s_us=%.1f\n", name, PerStep(dir, tests, true), name,
                    PerStep(dir, tests, false));
    return 0;
}
