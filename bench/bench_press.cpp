// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// One press of Button1: the test flow's step and the window's repaint, on
// Qt's offscreen platform, with the sample file and with a file whose every
// line is 2,000 characters long. The baseline repaints the same window
// without a press. Times are CPU time per press.

#include "form11.h"

#include "sample_file.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr std::uint64_t kSeed = 20261218;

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

bool WriteQueryFile(const QString &dir, const QByteArray &bytes)
{
    QFile file(QDir(dir).filePath(QStringLiteral("Query.txt")));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

std::unique_ptr<TForm11> ShownForm(const QString &dir)
{
    QDir::setCurrent(dir);
    auto form = std::make_unique<TForm11>(RandomSource(kSeed));
    form->show();
    QApplication::processEvents();
    return form;
}

void Press(benchmark::State &state, const QString &dir)
{
    auto form = ShownForm(dir);
    for (auto _ : state) {
        if (form->Flow().Finished()) {
            state.PauseTiming();
            form = ShownForm(dir);
            state.ResumeTiming();
        }
        form->Button1->click();
        form->repaint();
        QApplication::processEvents();
    }
}

void RepaintOnly(benchmark::State &state, const QString &dir)
{
    auto form = ShownForm(dir);
    form->Button1->click();   // a question on screen, as a press leaves it
    QApplication::processEvents();
    for (auto _ : state) {
        form->repaint();
        QApplication::processEvents();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir ordinary, longLines;
    if (!WriteQueryFile(ordinary.path(), SampleFileBytes()) || !WriteQueryFile(longLines.path(), LongLines())) {
        std::fprintf(stderr, "cannot write the question files\n");
        return 2;
    }
    for (const auto &[name, dir] : {std::pair{std::string("ordinary"), ordinary.path()},
                                    std::pair{std::string("2000_chars"), longLines.path()}}) {
        benchmark::RegisterBenchmark(("press/" + name).c_str(), Press, dir)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("repaint/" + name).c_str(), RepaintOnly, dir)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
