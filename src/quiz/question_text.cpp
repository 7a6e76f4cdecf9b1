// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "question_text.h"

#include "windows1251.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

bool IsUtf8(const QByteArray &line)
{
    // A line that ends inside a multi-byte sequence is not.
    return QByteArrayView(line).isValidUtf8();
}

// Every byte's character: one look-up a byte, the same for all of them.
constexpr std::array<char16_t, 256> kWindows1251 = [] {
    std::array<char16_t, 256> characters{};
    for (int byte = 0; byte < 256; ++byte)
        characters[byte] = Windows1251Character(uchar(byte));
    return characters;
}();

QString DecodeWindows1251(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes)
        *out++ = kWindows1251[uchar(byte)];
    return text;
}

} // namespace

QuestionCells DecodeQuestionLines(const QuestionLines &lines, int *firstLineNotUtf8)
{
    const auto notUtf8 = std::find_if_not(lines.begin(), lines.end(), IsUtf8);
    if (firstLineNotUtf8)
        *firstLineNotUtf8 = notUtf8 == lines.end() ? 0 : int(notUtf8 - lines.begin()) + 1;

    QuestionCells cells;
    if (notUtf8 == lines.end()) {
        // A byte-order mark stays a character of its line.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        for (std::size_t i = 0; i < lines.size(); ++i)
            cells[i] = utf8(lines[i]);
    } else {
        for (std::size_t i = 0; i < lines.size(); ++i)
            cells[i] = DecodeWindows1251(lines[i]);
    }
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
