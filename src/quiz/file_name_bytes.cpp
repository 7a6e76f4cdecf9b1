// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "file_name_bytes.h"

namespace {

// Base of the carried range: adding a stray byte, 0x80 to 0xFF, gives U+DC80 to U+DCFF.
constexpr char16_t kCarriedByte = 0xDC00;

// The length of the valid UTF-8 sequence at the start of `bytes`, or 0.
qsizetype ValidSequence(QByteArrayView bytes, char32_t *code)
{
    // `bytes` must not be empty; the loop in FileNameFromBytes sees to that.
    const uchar lead = uchar(bytes.front());
    if (lead < 0x80) {
        *code = lead;
        return 1;
    }
    // 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 upwards only codes past U+10FFFF, so
    // they get 0 here.
    const qsizetype length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || bytes.size() < length)
        return 0;
    // The mask keeps the lead's own value bits: D0 9F starts as 0x10, then 0x10 << 6 | 0x1F gives
    // U+041F.
    char32_t value = lead & (0x7F >> length);
    for (qsizetype i = 1; i < length; ++i) {
        const uchar next = uchar(bytes.at(i));
        if ((next & 0xC0) != 0x80)
            return 0;
        value = value << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and what lies past Unicode are no UTF-8.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *code = value;
    return length;
}

} // namespace

QString FileNameFromBytes(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    while (!bytes.isEmpty()) {
        char32_t code = 0;
        const qsizetype length = ValidSequence(bytes, &code);
        if (length == 0) {
            // Only this one byte is carried; the next is tried afresh as a lead.
            name += QChar(char16_t(kCarriedByte + uchar(bytes.front())));
            bytes = bytes.sliced(1);
            continue;
        }
        name += QString::fromUcs4(&code, 1);
        bytes = bytes.sliced(length);
    }
    return name;
}

QByteArray FileNameBytes(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype from = 0;
    // Goes one step past the end, so that the text after the last carried byte is flushed too.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        // A low surrogate right after a high one is half of a real character, not a carried byte:
        // U+1F480 is D83D DC80.
        const bool carried = i < name.size() && name.at(i).unicode() >= kCarriedByte + 0x80
                             && name.at(i).unicode() <= kCarriedByte + 0xFF
                             && !(i > 0 && name.at(i - 1).isHighSurrogate());
        if (i == name.size() || carried) {
            bytes += QStringView(name).sliced(from, i - from).toUtf8();
            if (carried)
                bytes += char(name.at(i).unicode() - kCarriedByte);
            from = i + 1;
        }
    }
    return bytes;
}
