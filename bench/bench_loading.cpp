// Loading a question file, on the sample; the sample followed by 1 GiB of
// further lines; and a first line of 100 MB followed by the rest of the
// sample, in Windows-1251 like the sample and in UTF-8. For each: the pure
// loader on the bytes in memory, its line-splitting step alone, and the real
// file path; the baselines find the 125th line end in the same bytes with
// memchr, in memory and through read(), and read while keeping the bytes.
// For the Windows-1251 line, also its decoding alone against the library's
// own decoder, which the loader's byte table stands in for.

#include "huge_pages.h"
#include "load_questions.h"
#include "question_lines.h"
#include "question_text.h"

#include "sample_file.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kLines = kQuestionLineCount;
constexpr std::size_t kReadBufferSize = 64 * 1024;

struct Fixture
{
    std::string name;
    QByteArray bytes;
    QString path;
    qint64 throughLine125 = 0;   // bytes up to and including the 125th line end
};

qint64 EndOfLine125(QByteArrayView bytes)
{
    const char *pos = bytes.data();
    const char *const end = pos + bytes.size();
    for (int line = 0; line < kLines && pos != end; ++line) {
        const void *lf = std::memchr(pos, '\n', std::size_t(end - pos));
        pos = lf ? static_cast<const char *>(lf) + 1 : end;
    }
    return pos - bytes.data();
}

// The baseline: plain read() into a buffer of the loader's size, and memchr
// for line ends until the 125th. Given `kept`, it also copies every byte up
// to that line end into it: the least a loader must do that keeps the lines
// it reads (with the memory made ready in one piece, in huge pages, as the
// best case). Returns the bytes read.
qint64 ReadToLine125(const char *path, QByteArray *kept = nullptr)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    static char buffer[kReadBufferSize];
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
        if (kept)
            kept->append(buffer, (lines < kLines ? end : pos) - buffer);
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

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(2);
    }
}

void Register(const Fixture &f)
{
    const auto perLoad = [&f](benchmark::State &state) {
        state.SetBytesProcessed(state.iterations() * f.throughLine125);
    };
    benchmark::RegisterBenchmark(("parse/" + f.name).c_str(), [&f, perLoad](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(ParseQuestionFile(f.bytes));
        perLoad(state);
    });
    benchmark::RegisterBenchmark(("split/" + f.name).c_str(), [&f, perLoad](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(SplitQuestionLines(f.bytes));
        perLoad(state);
    });
    benchmark::RegisterBenchmark(("memchr/" + f.name).c_str(), [&f, perLoad](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(EndOfLine125(f.bytes));
        perLoad(state);
    });
    benchmark::RegisterBenchmark(("load/" + f.name).c_str(), [&f, perLoad](benchmark::State &state) {
        for (auto _ : state) {
            QuestionTable table;
            const LoadResult result = LoadQuestions(table, f.path);
            if (result.status != LoadResult::Status::Loaded)
                state.SkipWithError("the file did not load");
            benchmark::DoNotOptimize(table);
        }
        perLoad(state);
    });
    if (f.name == "first_line_100MB") {
        // Decoding only: the lines are split once, outside the timing.
        auto lines = std::make_shared<QuestionLines>(SplitQuestionLines(f.bytes));
        benchmark::RegisterBenchmark(("decode/" + f.name).c_str(), [lines, perLoad](benchmark::State &state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(DecodeQuestionLines(*lines));
            perLoad(state);
        });
        benchmark::RegisterBenchmark(("decode_library/" + f.name).c_str(), [lines, perLoad](benchmark::State &state) {
            for (auto _ : state) {
                QStringDecoder cp1251("windows-1251", QStringDecoder::Flag::Stateless);
                QuestionCells cells;
                for (std::size_t i = 0; i < lines->size(); ++i)
                    cells[i] = cp1251((*lines)[i]);
                benchmark::DoNotOptimize(cells);
            }
            perLoad(state);
        });
    }
    const std::string path = QFile::encodeName(f.path).toStdString();
    benchmark::RegisterBenchmark(("read/" + f.name).c_str(), [&f, perLoad, path](benchmark::State &state) {
        for (auto _ : state) {
            if (ReadToLine125(path.c_str()) < f.throughLine125)
                state.SkipWithError("short read");
        }
        perLoad(state);
    });
    benchmark::RegisterBenchmark(("keep/" + f.name).c_str(), [&f, perLoad, path](benchmark::State &state) {
        for (auto _ : state) {
            QByteArray kept;
            kept.reserve(f.throughLine125);
            AdviseHugePages(kept.data(), std::size_t(f.throughLine125));
            ReadToLine125(path.c_str(), &kept);
            if (kept.size() != f.throughLine125)
                state.SkipWithError("short read");
        }
        perLoad(state);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no scratch folder\n");
        return 2;
    }
    const QByteArray sample = SampleFileBytes();
    std::vector<std::unique_ptr<Fixture>> fixtures;
    const auto add = [&](std::string name, QByteArray bytes) {
        auto f = std::make_unique<Fixture>();
        f->name = std::move(name);
        f->bytes = std::move(bytes);
        f->path = dir.filePath(QString::fromStdString(f->name) + QStringLiteral(".txt"));
        f->throughLine125 = EndOfLine125(f->bytes);
        Write(f->path, f->bytes);
        fixtures.push_back(std::move(f));
    };
    add("sample", sample);
    add("sample_then_1GiB", SampleThenFurtherLines(sample, qint64(1) << 30));
    add("first_line_100MB", LongFirstLine(sample, 100'000'000));
    // The same in UTF-8 instead of Windows-1251: the other decoder.
    QStringDecoder cp1251("windows-1251");
    add("first_line_100MB_utf8", LongFirstLine(QString(cp1251(sample)).toUtf8(), 100'000'000));

    for (const auto &f : fixtures)
        Register(*f);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
