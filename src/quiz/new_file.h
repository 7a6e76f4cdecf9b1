// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QByteArray>
#include <QString>

// What went wrong with a file operation, sorted the way the screen tells it.
struct FileFailure
{
    enum class Kind {
        None,
        Exists,        // a file of that name is there already
        NoFolder,      // the folder is gone, or never was
        NoPermission,  // this user may not create files there
        ReadOnly,      // the disk or share takes no writes
        NoSpace,       // the disk is full, or the user's quota
        Unreachable,   // the share or its computer does not answer
        Other,
    };
    Kind kind = Kind::None;
    QString systemText;   // the system's own words, for Other

    explicit operator bool() const { return kind != Kind::None; }
};

// Creates `path`, which must not exist (it never opens an existing file),
// writes all of `bytes` and has the system put them on the disk before the
// file is closed. On Windows the file is hidden while it is being made. On
// any failure the file is removed again.
FileFailure WriteNewFile(const QString &path, const QByteArray &bytes);

// Gives the file `from` the name `to` in the same folder, at once and only
// if no file is named `to` (Exists then); a file hidden by WriteNewFile is
// shown again.
FileFailure RenameWithoutReplacing(const QString &from, const QString &to);

// Removes a file this program made.
void RemoveOwnFile(const QString &path);
