// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QByteArrayView>
#include <QString>

// What a file is by its first bytes, where it is plainly not a text to
// read questions from: what a word processor saves when the type is left
// as it was, or a Windows shortcut. Everything else is Text, whatever its
// bytes, and is read by the question file's rules.
enum class FileKind {
    Text,
    ZipDocument,        // DOCX, ODT: a zip archive
    CompoundDocument,   // an old DOC: an OLE compound file
    Rtf,
    Pdf,
    Shortcut,           // a .lnk
};

// The most bytes any kind needs to be told: a shortcut's header size and
// class id.
inline constexpr qsizetype kFileKindBytes = 20;

// The one decision on what a file is, from its first bytes (the first
// kFileKindBytes of them, or the whole file when it is shorter).
FileKind KindOfFirstBytes(QByteArrayView firstBytes);

inline bool IsPlainText(FileKind kind) { return kind == FileKind::Text; }

// The kind of the file at `path`, reading no more than its first bytes and
// only if it is a regular file: a folder, a device, a FIFO or a file that
// cannot be read is taken as Text.
FileKind KindOfFile(const QString &path);
