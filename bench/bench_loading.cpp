// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// Loading a question file from its path: the sample; the sample followed by
// 1 GiB of further lines, which the loader must not read; and a first line
// of 100 MB before the rest of the sample, in Windows-1251 like the sample
// and in UTF-8, against the floor of reading the same file with read() and
// finding its 125th line end with memchr.
//
// usage: bench_loading FIXTURE_DIR [Qt Test options]
// The question files are written into FIXTURE_DIR unless they are there.

#include "load_questions.h"
#include "question_table.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTest>

#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

qint64 ReadToLine125(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    static char buffer[64 * 1024];
    int lines = 0;
    qint64 total = 0;
    ssize_t got = 0;
    while (lines < kQuestionLineCount && (got = ::read(fd, buffer, sizeof buffer)) > 0) {
        total += got;
        for (const char *pos = buffer;
             lines < kQuestionLineCount
             && (pos = static_cast<const char *>(std::memchr(pos, '\n', std::size_t(buffer + got - pos))));
             ++pos)
            ++lines;
    }
    ::close(fd);
    return total;
}

QByteArray Sample()
{
    QFile file(QStringLiteral(SAMPLE_QUESTION_FILE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray SampleThen1GiB(const QByteArray &sample)
{
    const QByteArray line = sample.left(sample.indexOf('\n') + 1);
    const qsizetype size = sample.size() + (qsizetype(1) << 30);
    QByteArray bytes = sample;
    bytes.reserve(size);
    while (bytes.size() + line.size() <= size)
        bytes += line;
    return bytes;
}

// The sample's first question over and over as its first line.
QByteArray LongFirstLine(const QByteArray &sample)
{
    const qsizetype firstEnd = sample.indexOf('\r');
    const QByteArray words = sample.left(firstEnd) + ' ';
    QByteArray bytes;
    bytes.reserve(100'000'000 + sample.size());
    while (bytes.size() + words.size() <= 100'000'000)
        bytes += words;
    bytes += QByteArray(100'000'000 - bytes.size(), 'x');
    return bytes + sample.mid(firstEnd);
}

QByteArray Utf8(const QByteArray &cp1251)
{
    QStringDecoder decoder("windows-1251");
    return QString(decoder(cp1251)).toUtf8();
}

} // namespace

class BenchLoading : public QObject
{
    Q_OBJECT

public:
    explicit BenchLoading(const QString &fixtures) : fixtures_(fixtures) {}

private slots:
    void initTestCase()
    {
        const QByteArray sample = Sample();
        QVERIFY2(!sample.isEmpty(), SAMPLE_QUESTION_FILE);
        const std::pair<const char *, QByteArray (*)(const QByteArray &)> files[] = {
            {"sample", [](const QByteArray &s) { return s; }},
            {"sample_then_1GiB", SampleThen1GiB},
            {"first_line_100MB", LongFirstLine},
            {"first_line_100MB_utf8", [](const QByteArray &s) { return LongFirstLine(Utf8(s)); }},
        };
        for (const auto &[name, make] : files) {
            QFile file(Path(name));
            if (file.exists())
                continue;
            const QByteArray bytes = make(sample);
            QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
                     qPrintable(file.fileName()));
        }
    }

    void load_data() { Rows({"sample", "sample_then_1GiB", "first_line_100MB", "first_line_100MB_utf8"}); }
    void load()
    {
        QFETCH(QString, path);
        QBENCHMARK {
            QuestionTable table;
            QCOMPARE(LoadQuestions(table, path).status, LoadResult::Status::Loaded);
        }
    }

    void read_data() { Rows({"first_line_100MB", "first_line_100MB_utf8"}); }
    void read()
    {
        QFETCH(QString, path);
        const QByteArray name = QFile::encodeName(path);
        QBENCHMARK {
            QVERIFY(ReadToLine125(name) > 0);
        }
    }

private:
    QString Path(const char *name) const
    {
        return QDir(fixtures_).filePath(QLatin1String(name) + QLatin1String(".txt"));
    }

    void Rows(std::initializer_list<const char *> names) const
    {
        QTest::addColumn<QString>("path");
        for (const char *name : names)
            QTest::newRow(name) << Path(name);
    }

    QString fixtures_;
};

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fputs("usage: bench_loading FIXTURE_DIR [Qt Test options]\n", stderr);
        return 2;
    }
    BenchLoading bench(QString::fromLocal8Bit(argv[1]));
    argv[1] = argv[0];
    return QTest::qExec(&bench, argc - 1, argv + 1);
}

#include "bench_loading.moc"
