// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// Loading a question file: the sample; the sample followed by 1 GiB of
// further lines; and a first line of 100 MB followed by the rest of the
// sample, in Windows-1251 like the sample and in UTF-8. For each: the loader
// on the bytes in memory and on the real file; the floor reads the same file
// with read() and finds its 125th line end with memchr.
//
// It builds against any version of the loader that has these functions, so
// that scripts/bench can measure an earlier one in the same run.
//
// usage: bench_loading FIXTURE_DIR [benchmark options]
// The question files are written into FIXTURE_DIR unless they are there.

#include "load_questions.h"
#include "question_lines.h"
#include "question_decoding.h"

#include "sample_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kLines = kQuestionLineCount;

struct Fixture
{
    std::string name;
    QByteArray bytes;
    QString path;
};

// The floor: plain read() into a buffer and memchr for line ends until the
// 125th. Returns the bytes read.
qint64 ReadToLine125(const char *path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    static char buffer[64 * 1024];
    int lines = 0;
    qint64 total = 0;
    while (lines < kLines) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        total += got;
        const char *pos = buffer;
        const char *const end = buffer + got;
        while (lines < kLines) {
            const void *lf = std::memchr(pos, '\n', std::size_t(end - pos));
            if (!lf)
                break;
            ++lines;
            pos = static_cast<const char *>(lf) + 1;
        }
    }
    ::close(fd);
    return total;
}

QByteArray SampleThenFurtherLines(const QByteArray &sample, qint64 further)
{
    const QByteArray line = sample.left(sample.indexOf('\n') + 1);   // the sample's own first line
    QByteArray bytes;
    bytes.reserve(sample.size() + further);
    bytes += sample;
    while (bytes.size() + line.size() <= sample.size() + further)
        bytes += line;
    bytes += QByteArray(sample.size() + further - bytes.size(), '-');
    return bytes;
}

QByteArray LongFirstLine(const QByteArray &sample, qint64 length)
{
    // The sample's first question, without its line end, over and over.
    const qsizetype firstEnd = sample.indexOf('\r');
    const QByteArray words = sample.left(firstEnd) + ' ';
    QByteArray bytes;
    bytes.reserve(length + sample.size());
    while (bytes.size() + words.size() <= length)
        bytes += words;
    bytes += QByteArray(length - bytes.size(), 'x');
    bytes += sample.mid(firstEnd);
    return bytes;
}

QByteArray Utf8(const QByteArray &cp1251)
{
    QStringDecoder decoder("windows-1251");
    return QString(decoder(cp1251)).toUtf8();
}

void Fail(const char *what, const QString &path)
{
    std::fprintf(stderr, "bench_loading: %s %s\n", what, qPrintable(path));
    std::exit(2);
}

// The file's bytes, written first if it is not there yet.
QByteArray Bytes(const QString &path, QByteArray (*make)())
{
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            Fail("cannot read", path);
        return file.readAll();
    }
    const QByteArray bytes = make();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        Fail("cannot write", path);
    return bytes;
}

void Register(const Fixture &f)
{
    benchmark::RegisterBenchmark(("parse/" + f.name).c_str(), [&f](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(ParseQuestionFile(f.bytes));
    });
    benchmark::RegisterBenchmark(("load/" + f.name).c_str(), [&f](benchmark::State &state) {
        for (auto _ : state) {
            QuestionTable table;
            const LoadResult result = LoadQuestions(table, f.path);
            if (result.status != LoadResult::Status::Loaded)
                state.SkipWithError("the file did not load");
            benchmark::DoNotOptimize(table);
        }
    });
    const std::string path = QFile::encodeName(f.path).toStdString();
    benchmark::RegisterBenchmark(("read/" + f.name).c_str(), [path](benchmark::State &state) {
        for (auto _ : state) {
            if (ReadToLine125(path.c_str()) <= 0)
                state.SkipWithError("nothing read");
        }
    });
}

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_loading FIXTURE_DIR [benchmark options]\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));

    std::vector<std::unique_ptr<Fixture>> fixtures;
    const auto add = [&](std::string name, QByteArray (*make)()) {
        auto f = std::make_unique<Fixture>();
        f->name = std::move(name);
        f->path = dir.filePath(QString::fromStdString(f->name) + QStringLiteral(".txt"));
        f->bytes = Bytes(f->path, make);
        fixtures.push_back(std::move(f));
    };
    add("sample", [] { return SampleFileBytes(); });
    add("sample_then_1GiB", [] { return SampleThenFurtherLines(SampleFileBytes(), qint64(1) << 30); });
    add("first_line_100MB", [] { return LongFirstLine(SampleFileBytes(), 100'000'000); });
    add("first_line_100MB_utf8", [] { return LongFirstLine(Utf8(SampleFileBytes()), 100'000'000); });

    for (const auto &f : fixtures)
        Register(*f);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
