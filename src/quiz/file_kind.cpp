// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "file_kind.h"

#include "first_bytes.h"

namespace {

struct Signature
{
    QByteArrayView bytes;
    FileKind kind;
};

// Each at the very start of the file. None of them is text a teacher would
// begin a test with: the zip and compound file headers and the shortcut's
// are control bytes, and an RTF or PDF file that begins so is one.
constexpr Signature kSignatures[] = {
    {QByteArrayView("PK\x03\x04", 4), FileKind::ZipDocument},
    {QByteArrayView("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), FileKind::CompoundDocument},
    {QByteArrayView("{\\rtf"), FileKind::Rtf},
    {QByteArrayView("%PDF-"), FileKind::Pdf},
    // The shell link header's size, 76, then its class id
    // 00021401-0000-0000-C000-000000000046.
    {QByteArrayView("\x4C\0\0\0\x01\x14\x02\0\0\0\0\0\xC0\0\0\0\0\0\0\x46", kFileKindBytes),
     FileKind::Shortcut},
};

} // namespace

FileKind KindOfFirstBytes(QByteArrayView firstBytes)
{
    for (const Signature &signature : kSignatures) {
        if (firstBytes.startsWith(signature.bytes))
            return signature.kind;
    }
    return FileKind::Text;
}

FileKind KindOfFile(const QString &path)
{
    return KindOfFirstBytes(FirstBytesOfRegularFile(path, kFileKindBytes));
}
