#include "question_text.h"

#include "huge_pages.h"
#include "windows1251.h"

#include <QStringDecoder>
#include <QtGlobal>

#include <array>

namespace {

// Stateless, so that a line ending inside a multi-byte sequence counts as an
// error instead of being held back for a next call that never comes.
constexpr auto kDecoderFlags = QStringDecoder::Flag::Stateless
                               | QStringDecoder::Flag::ConvertInitialBom;

// How much of a long line is decoded first to see whether it is UTF-8: a
// file in Windows-1251 shows it within its first Russian letter, and then
// no long line need be decoded twice.
constexpr qsizetype kProbeLength = 4096;

QString UninitialisedText(qsizetype length)
{
    QString text(length, Qt::Uninitialized);
    AdviseHugePages(text.data(), std::size_t(length) * sizeof(QChar));
    return text;
}

// The start of a long line, cut before a byte that cannot continue a UTF-8
// sequence, so that the cut itself makes no sequence incomplete.
QByteArrayView Probe(const QByteArray &line)
{
    qsizetype cut = kProbeLength;
    for (int back = 0; back < 3 && (uchar(line.at(cut)) & 0xC0) == 0x80; ++back)
        --cut;
    return QByteArrayView(line).first(cut);
}

// The index of a line that is not valid UTF-8 (the first one the checks
// met), or -1 when all are and `cells` hold them.
int DecodeAllAsUtf8(const QuestionLines &lines, QuestionCells &cells)
{
    QStringDecoder utf8(QStringDecoder::Utf8, kDecoderFlags);
    // Short lines whole and long ones by their start first: any of them may
    // tell that the file is not UTF-8. hasError() only means something after
    // a conversion, and stays set once set.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The decoder's result converts only when it is assigned.
        const QString text = utf8(lines[i].size() <= kProbeLength ? QByteArrayView(lines[i])
                                                                  : Probe(lines[i]));
        if (lines[i].size() <= kProbeLength)
            cells[i] = text;
        if (utf8.hasError())
            return int(i);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() <= kProbeLength)
            continue;
        QString text = UninitialisedText(utf8.requiredSpace(lines[i].size()));
        const QChar *end = utf8.appendToBuffer(text.data(), lines[i]);
        if (utf8.hasError())
            return int(i);
        text.truncate(end - text.constData());
        if (text.capacity() - text.size() > text.size() / 4)
            text.squeeze();   // two bytes of Cyrillic make one character
        cells[i] = std::move(text);
    }
    return -1;
}

// Windows-1251 puts А to я, bytes 0xC0 to 0xFF, in one run.
constexpr char16_t kCyrillicRunOffset = u'А' - 0xC0;

constexpr bool UpperQuarterIsOneRun()
{
    for (int byte = 0xC0; byte < 0x100; ++byte) {
        if (Windows1251Character(uchar(byte)) != char16_t(byte + kCyrillicRunOffset))
            return false;
    }
    return true;
}
static_assert(UpperQuarterIsOneRun());

QString DecodeWindows1251(QByteArrayView bytes)
{
    QString text = UninitialisedText(bytes.size());
    auto *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = in + bytes.size();
    // Blocks without a byte of 0x80 to 0xBF are pure arithmetic, which the
    // compiler turns into vector code.
    constexpr std::ptrdiff_t kBlock = 64;
    while (end - in >= kBlock) {
        uchar tabled = 0;
        for (std::ptrdiff_t i = 0; i < kBlock; ++i)
            tabled |= uchar((in[i] & 0xC0) == 0x80);
        if (!tabled) {
            for (std::ptrdiff_t i = 0; i < kBlock; ++i)
                out[i] = char16_t(in[i] + (in[i] >= 0xC0 ? kCyrillicRunOffset : 0));
        } else {
            for (std::ptrdiff_t i = 0; i < kBlock; ++i)
                out[i] = Windows1251Character(in[i]);
        }
        in += kBlock;
        out += kBlock;
    }
    while (in != end)
        *out++ = Windows1251Character(*in++);
    return text;
}

} // namespace

QuestionCells DecodeQuestionLines(const QuestionLines &lines, int *firstLineNotUtf8)
{
    QuestionCells cells;
    const int notUtf8 = DecodeAllAsUtf8(lines, cells);
    if (firstLineNotUtf8)
        *firstLineNotUtf8 = notUtf8 + 1;
    if (notUtf8 < 0)
        return cells;

    for (std::size_t i = 0; i < lines.size(); ++i)
        cells[i] = DecodeWindows1251(lines[i]);
    return cells;
}

QuestionCells ParseQuestionFile(QByteArrayView fileBytes)
{
    return DecodeQuestionLines(SplitQuestionLines(fileBytes));
}

bool IsMarkedCorrect(const QString &answerLine)
{
    return answerLine.startsWith(u'+');
}

QString AnswerText(const QString &answerLine)
{
    if (answerLine.isEmpty())
        return {};
    const bool markerIsPair = answerLine.size() > 1 && answerLine.at(0).isHighSurrogate()
                              && answerLine.at(1).isLowSurrogate();
    return answerLine.mid(markerIsPair ? 2 : 1);
}
