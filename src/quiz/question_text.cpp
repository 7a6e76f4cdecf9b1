#include "question_text.h"

#include <QStringDecoder>
#include <QtGlobal>

namespace {

// Stateless, so that a line ending inside a multi-byte sequence counts as an
// error instead of being held back for a next call that never comes.
constexpr auto kDecoderFlags = QStringDecoder::Flag::Stateless
                               | QStringDecoder::Flag::ConvertInitialBom;

bool DecodeAllAsUtf8(const QuestionLines &lines, QuestionCells &cells)
{
    QStringDecoder utf8(QStringDecoder::Utf8, kDecoderFlags);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        cells[i] = utf8(lines[i]);   // hasError() only means something after this conversion
        if (utf8.hasError())
            return false;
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

} // namespace

QuestionCells DecodeQuestionLines(const QuestionLines &lines)
{
    QuestionCells cells;
    if (DecodeAllAsUtf8(lines, cells))
        return cells;

    QStringDecoder cp1251 = Windows1251Decoder();
    for (std::size_t i = 0; i < lines.size(); ++i)
        cells[i] = cp1251(lines[i]);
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
