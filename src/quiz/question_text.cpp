#include "question_text.h"

#include "huge_pages.h"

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

bool DecodeAllAsUtf8(const QuestionLines &lines, QuestionCells &cells)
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
            return false;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() <= kProbeLength)
            continue;
        QString text = UninitialisedText(utf8.requiredSpace(lines[i].size()));
        const QChar *end = utf8.appendToBuffer(text.data(), lines[i]);
        if (utf8.hasError())
            return false;
        text.truncate(end - text.constData());
        if (text.capacity() - text.size() > text.size() / 4)
            text.squeeze();   // two bytes of Cyrillic make one character
        cells[i] = std::move(text);
    }
    return true;
}

QStringDecoder Windows1251Decoder()
{
    QStringDecoder decoder("windows-1251", kDecoderFlags);
    if (decoder.isValid())
        return decoder;
    // Qt built without ICU knows no Windows-1251; Latin-1 at least keeps
    // every byte and loses no line.
    qWarning("This Qt has no Windows-1251 decoder: Russian text will not show correctly");
    return QStringDecoder(QStringDecoder::Latin1, kDecoderFlags);
}

// The single-byte decoder's answer for each of the 256 bytes, asked once.
// Looking a byte up costs far less than a call into the decoder per line:
// a 100 MB line decodes in a sixth of the time.
class SingleByteTable
{
public:
    SingleByteTable()
    {
        QStringDecoder decoder = Windows1251Decoder();
        for (int byte = 0; byte < 256; ++byte) {
            const char c = char(byte);
            const QString text = decoder(QByteArrayView(&c, 1));
            // A single-byte code page gives one character a byte; anything
            // else would be a decoder fault, and must not cost a line.
            units_[byte] = text.size() == 1 ? text.at(0).unicode()
                                            : char16_t(QChar::ReplacementCharacter);
        }
        // Windows-1251 keeps ASCII and puts А to я, 0xC0 to 0xFF, in one run.
        upperOffset_ = char16_t(units_[0xC0] - 0xC0);
        for (int byte = 0; byte < 256; ++byte) {
            if ((byte < 0x80 && units_[byte] != byte)
                || (byte >= 0xC0 && units_[byte] != char16_t(byte + upperOffset_)))
                runs_ = false;
        }
    }

    QString Decode(QByteArrayView bytes) const
    {
        QString text = UninitialisedText(bytes.size());
        auto *out = reinterpret_cast<char16_t *>(text.data());
        const auto *in = reinterpret_cast<const uchar *>(bytes.data());
        const uchar *const end = in + bytes.size();
        if (runs_) {
            // Blocks without a byte of 0x80 to 0xBF are pure arithmetic,
            // which the compiler turns into vector code.
            constexpr std::ptrdiff_t kBlock = 64;
            while (end - in >= kBlock) {
                uchar tabled = 0;
                for (std::ptrdiff_t i = 0; i < kBlock; ++i)
                    tabled |= uchar((in[i] & 0xC0) == 0x80);
                if (!tabled) {
                    for (std::ptrdiff_t i = 0; i < kBlock; ++i)
                        out[i] = char16_t(in[i] + (in[i] >= 0xC0 ? upperOffset_ : 0));
                } else {
                    for (std::ptrdiff_t i = 0; i < kBlock; ++i)
                        out[i] = units_[in[i]];
                }
                in += kBlock;
                out += kBlock;
            }
        }
        while (in != end)
            *out++ = units_[*in++];
        return text;
    }

private:
    std::array<char16_t, 256> units_{};
    char16_t upperOffset_ = 0;
    bool runs_ = true;
};

} // namespace

QuestionCells DecodeQuestionLines(const QuestionLines &lines)
{
    QuestionCells cells;
    if (DecodeAllAsUtf8(lines, cells))
        return cells;

    static const SingleByteTable windows1251;
    for (std::size_t i = 0; i < lines.size(); ++i)
        cells[i] = windows1251.Decode(lines[i]);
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
