// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "question_decoding.h"

#include "windows1251.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// A line of another encoding is given up at the first piece that holds an
// error rather than decoded to its end.
constexpr qsizetype kUtf8Piece = 64 * 1024;

// The line as UTF-8, or nothing when it is not valid UTF-8. The decoder
// keeps a sequence that a piece cuts off for the next piece; the LF that
// ended the line, decoded after it, makes a sequence that the line's end
// cuts off an error.
std::optional<QString> DecodeUtf8(QStringDecoder &utf8, QByteArrayView line)
{
    constexpr QByteArrayView kLineEnd("\n");
    utf8.resetState();
    QString text(utf8.requiredSpace(line.size() + kLineEnd.size()), Qt::Uninitialized);
    QChar *out = text.data();
    while (!line.isEmpty()) {
        const QByteArrayView piece = line.first(std::min(kUtf8Piece, line.size()));
        out = utf8.appendToBuffer(out, piece);
        if (utf8.hasError())
            return std::nullopt;
        line = line.sliced(piece.size());
    }
    out = utf8.appendToBuffer(out, kLineEnd);
    if (utf8.hasError())
        return std::nullopt;
    text.truncate(out - text.constData() - kLineEnd.size());
    return text;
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

QuestionLineTexts DecodeQuestionLines(const QuestionLineBytes &lines, int *firstLineNotUtf8)
{
    if (firstLineNotUtf8)
        *firstLineNotUtf8 = 0;
    // A byte-order mark stays a character of its line.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QuestionLineTexts cells;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::optional<QString> text = DecodeUtf8(utf8, lines[i]);
        if (!text) {
            if (firstLineNotUtf8)
                *firstLineNotUtf8 = int(i) + 1;
            // The UTF-8 text goes before the other comes: a long line is
            // held as text once.
            cells = {};
            for (std::size_t j = 0; j < lines.size(); ++j)
                cells[j] = DecodeWindows1251(lines[j]);
            return cells;
        }
        cells[i] = std::move(*text);
    }
    return cells;
}

QuestionLineTexts DecodeQuestionLines(const SplitLines &split, int *firstLineNotUtf8)
{
    if (const auto *bytes = std::get_if<QuestionLineBytes>(&split.lines))
        return DecodeQuestionLines(*bytes, firstLineNotUtf8);
    if (firstLineNotUtf8)
        *firstLineNotUtf8 = 0;
    return std::get<QuestionLineTexts>(split.lines);   // UTF-16 lines are text already
}

QuestionLineTexts ParseQuestionFile(QByteArrayView fileBytes)
{
    return DecodeQuestionLines(SplitQuestionLines(fileBytes));
}
