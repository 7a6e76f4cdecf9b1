// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "dos_text.h"

#include "windows1251.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Code page 866 beyond ASCII, byte 0x80 first: the Russian letters, the
// frames that DOS programs drew with, and a few signs.
constexpr std::array<char16_t, 128> kCp866UpperHalf{
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0x80
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0x90
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xA0
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 0xB0
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 0xC0
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 0xD0
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xE0
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // 0xF0
};

// Windows-1251's upper half by character, to find each character's byte.
constexpr std::array<std::pair<char16_t, uchar>, 128> kWindows1251Bytes = [] {
    std::array<std::pair<char16_t, uchar>, 128> bytes{};
    for (int i = 0; i < 128; ++i)
        bytes[std::size_t(i)] = {kWindows1251UpperHalf[std::size_t(i)], uchar(0x80 + i)};
    std::sort(bytes.begin(), bytes.end());
    return bytes;
}();

// The byte a character of a Windows-1251 reading came from.
uchar Windows1251Byte(char16_t character)
{
    if (character < 0x80)
        return uchar(character);
    const auto *found = std::lower_bound(kWindows1251Bytes.begin(), kWindows1251Bytes.end(),
                                         std::pair<char16_t, uchar>(character, 0));
    return found != kWindows1251Bytes.end() && found->first == character ? found->second : 0;
}

bool IsRussianLetter(char16_t c)
{
    return (c >= 0x0410 && c <= 0x044F) || c == 0x0401 || c == 0x0451;
}

// Punctuation around a word, such as quotes and dashes; DOS frames are not.
bool IsEdgeSign(char16_t c)
{
    const bool frame = c >= 0x2500 && c <= 0x259F;
    return !QChar(c).isLetter() && !frame;
}

// Whether a run of characters, but for signs at its ends, is a Russian word.
template <typename Characters>
bool IsRussianWord(const Characters &run)
{
    auto first = run.begin();
    auto last = run.end();
    while (first != last && IsEdgeSign(*first))
        ++first;
    while (first != last && IsEdgeSign(*(last - 1)))
        --last;
    return last - first >= 2 && std::all_of(first, last, IsRussianLetter);
}

struct WordCount
{
    int windows1251 = 0;
    int dos = 0;
    int firstDosOnlyLine = 0;
};

void CountWords(const QString &line, int lineNumber, WordCount &count)
{
    std::basic_string<char16_t> asRead, asDos;
    const auto endWord = [&] {
        if (asRead.empty())
            return;
        const bool read = IsRussianWord(asRead);
        const bool dos = IsRussianWord(asDos);
        count.windows1251 += read;
        count.dos += dos;
        if (dos && !read && count.firstDosOnlyLine == 0)
            count.firstDosOnlyLine = lineNumber;
        asRead.clear();
        asDos.clear();
    };
    for (const QChar character : line) {
        const uchar byte = Windows1251Byte(character.unicode());
        if (byte < 0x80) {
            endWord();
            continue;
        }
        asRead += character.unicode();
        asDos += Cp866Character(byte);
    }
    endWord();
}

} // namespace

char16_t Cp866Character(uchar byte)
{
    return byte < 0x80 ? char16_t(byte) : kCp866UpperHalf[byte - 0x80];
}

int FirstDosTextLine(const QuestionTable &Questions)
{
    WordCount count;
    for (int line = 1; line <= kQuestionLineCount; ++line)
        CountWords(Questions(QuestionOfLine(line), PlaceOfLine(line)), line, count);
    const bool dos = count.dos >= 3 && count.dos > 2 * count.windows1251;
    return dos ? count.firstDosOnlyLine : 0;
}

QString AsDosText(const QString &windows1251Text)
{
    QString text(windows1251Text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(Cp866Character(Windows1251Byte(windows1251Text.at(i).unicode())));
    return text;
}
