// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "result_messages.h"

#include <QDir>

// Puts a file failure into Russian words: one function gives the bare reason, and the other two
// set it into a whole sentence for the start screen or the result. The reason therefore starts in
// lower case and has no full stop of its own.
QString ResultFailureReason(const QString &folder, const FileFailure &failure)
{
    const QString shown = QDir::toNativeSeparators(folder);
    using Kind = FileFailure::Kind;
    switch (failure.kind) {
    // Leads to the empty string below, as there is no failure to explain.
    case Kind::None: break;
    case Kind::Exists:
        return QStringLiteral("в папке «%1» заняты все имена для этого результата").arg(shown);
    case Kind::NoFolder: return QStringLiteral("папки «%1» нет").arg(shown);
    case Kind::NoPermission: return QStringLiteral("нет права создавать файлы в папке «%1»").arg(shown);
    case Kind::ReadOnly: return QStringLiteral("папка «%1» только для чтения").arg(shown);
    case Kind::NoSpace: return QStringLiteral("на диске с папкой «%1» нет места").arg(shown);
    case Kind::Unreachable:
        return QStringLiteral("папка «%1» недоступна (нет связи с диском или компьютером, где она лежит)").arg(shown);
    // Both places are filled in one call, so a «%2» in the folder's name is not taken for a place
    // to fill.
    case Kind::Other: return QStringLiteral("папка «%1»: %2").arg(shown, failure.systemText);
    }
    return QString();
}

QString ResultsWillNotBeSavedMessage(const QString &folder, const FileFailure &failure)
{
    return QStringLiteral("Результаты не сохранятся: %1.").arg(ResultFailureReason(folder, failure));
}

QString ResultNotSavedMessage(const QString &folder, const FileFailure &failure)
{
    return QStringLiteral("Результат не сохранён: %1. Покажите этот экран учителю.")
        .arg(ResultFailureReason(folder, failure));
}
