// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// What a file is by its first bytes: documents and shortcuts are told from
// text, text of any bytes stays text, and the question file's loader stops
// at a document before taking any of it.

#include "file_kind.h"
#include "fixture_files.h"
#include "load_questions.h"
#include "look_alikes.h"
#include "repeated_lines.h"
#include "utf16_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(FileKind)

namespace {

// A device that hands out its bytes a few at a time, as a pipe may.
class TrickleDevice : public QIODevice
{
public:
    TrickleDevice(QByteArray bytes, qint64 step) : bytes_(std::move(bytes)), step_(step)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min({maxSize, step_, qint64(bytes_.size()) - position_});
        std::copy_n(bytes_.constData() + position_, n, data);
        position_ += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 step_;
    qint64 position_ = 0;
};

} // namespace

class FileKindSuite : public QObject
{
    Q_OBJECT

private slots:
    void kindOfFile_data();
    void kindOfFile();
    void onlyRegularFilesAreRead();
    void loaderStopsAtADocument_data();
    void loaderStopsAtADocument();
    void readErrorBeforeTheSignaturesRoom();
};

void FileKindSuite::kindOfFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FileKind>("kind");

    QTest::newRow("DOCX") << ReadAll(DocumentPath("document.docx")) << FileKind::ZipDocument;
    QTest::newRow("ODT") << ReadAll(DocumentPath("document.odt")) << FileKind::ZipDocument;
    QTest::newRow("DOC") << ReadAll(DocumentPath("document.doc")) << FileKind::CompoundDocument;
    QTest::newRow("RTF") << ReadAll(DocumentPath("document.rtf")) << FileKind::Rtf;
    QTest::newRow("PDF") << ReadAll(DocumentPath("document.pdf")) << FileKind::Pdf;
    QTest::newRow("shortcut") << ReadAll(DocumentPath("shortcut.lnk")) << FileKind::Shortcut;
    // Each kind's signature alone, the file no longer than it.
    QTest::newRow("a zip header alone") << QByteArray("PK\x03\x04", 4) << FileKind::ZipDocument;
    QTest::newRow("a PDF header alone") << QByteArray("%PDF-") << FileKind::Pdf;

    const QByteArray question = u"Сколько будет 2+2?\n-3\n+4\n-5\n-22\n"_s.toUtf8();
    QTest::newRow("UTF-8 text") << question << FileKind::Text;
    QTest::newRow("UTF-16 text") << Utf16Le(u"Сколько будет 2+2?\r\n"_s) << FileKind::Text;
    QTest::newRow("empty") << QByteArray() << FileKind::Text;
    // One byte short of a shortcut's header is none.
    QTest::newRow("a shortcut's header cut short")
        << ReadAll(DocumentPath("shortcut.lnk")).first(kFileKindBytes - 1) << FileKind::Text;
    QTest::newRow("a signature after the start")
        << QByteArray("Q\n%PDF-1.4\n") << FileKind::Text;
    QTest::newRow("PK, then text") << QByteArray("PK 2+2?\n") << FileKind::Text;
    QTest::newRow("a text about RTF") << QByteArray("{rtf}\n") << FileKind::Text;
}

void FileKindSuite::kindOfFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(FileKind, kind);
    QCOMPARE(KindOfFirstBytes(bytes.first(std::min(bytes.size(), kFileKindBytes))), kind);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"Query.txt.docx"_s);
    QVERIFY(WriteFixture(path, bytes));
    QCOMPARE(KindOfFile(path), kind);
}

void FileKindSuite::onlyRegularFilesAreRead()
{
    QTemporaryDir dir;
    QCOMPARE(KindOfFile(dir.filePath(u"absent.docx"_s)), FileKind::Text);
    QVERIFY(QDir(dir.path()).mkdir(u"Query.txt.docx"_s));
    QCOMPARE(KindOfFile(dir.filePath(u"Query.txt.docx"_s)), FileKind::Text);
#ifdef Q_OS_UNIX
    // A FIFO that nobody writes to would hold a blocking open for good.
    const QString fifo = dir.filePath(u"Query.txt.fifo"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(KindOfFile(fifo), FileKind::Text);
    // A link is taken for the file it leads to.
    const QString link = dir.filePath(u"Query.txt.lnk"_s);
    QVERIFY(QFile::link(DocumentPath("document.docx"), link));
    QCOMPARE(KindOfFile(link), FileKind::ZipDocument);
#endif
}

void FileKindSuite::loaderStopsAtADocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("step");   // bytes a read brings
    QTest::addColumn<FileKind>("kind");

    const QByteArray docx = ReadAll(DocumentPath("document.docx"));
    const QByteArray lnk = ReadAll(DocumentPath("shortcut.lnk"));
    QTest::newRow("DOCX") << docx << qint64(4096) << FileKind::ZipDocument;
    QTest::newRow("shortcut, three bytes a read") << lnk << qint64(3) << FileKind::Shortcut;
    QTest::newRow("a PDF header alone, a byte a read") << QByteArray("%PDF-") << qint64(1) << FileKind::Pdf;
    QTest::newRow("text") << QByteArray("PK 2+2?\n-3\n+4\n") << qint64(4096) << FileKind::Text;
}

void FileKindSuite::loaderStopsAtADocument()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, step);
    QFETCH(FileKind, kind);
    TrickleDevice device(bytes, step);
    QuestionTable questions;
    questions(1, 1) = u"untouched"_s;
    const LoadResult result = ReadQuestions(device, questions);
    if (IsPlainText(kind)) {
        QCOMPARE(result.status, LoadResult::Status::Loaded);
        QCOMPARE(questions(1, 1), u"PK 2+2?"_s);
        return;
    }
    QCOMPARE(result.status, LoadResult::Status::NotText);
    QCOMPARE(result.kind, kind);
    QCOMPARE(questions(1, 1), u"untouched"_s);
    QCOMPARE(questions(1, 2), QString());
    // Nothing is read past what shows it.
    QVERIFY2(device.pos() <= kFileKindBytes + step, qPrintable(QString::number(device.pos())));
}

// A read that fails before the signatures' room is full is a read error,
// even where the bytes so far begin like a document.
void FileKindSuite::readErrorBeforeTheSignaturesRoom()
{
    RepeatedLines device(QByteArray("PK\x03\x04", 4), 4, RepeatedLines::After::Error);
    QuestionTable questions;
    const LoadResult result = ReadQuestions(device, questions);
    QCOMPARE(result.status, LoadResult::Status::ReadError);
    QCOMPARE(result.reason, u"Input/output error"_s);
}

QTEST_APPLESS_MAIN(FileKindSuite)
#include "tst_file_kind.moc"
