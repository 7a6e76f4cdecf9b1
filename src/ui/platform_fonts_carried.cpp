// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "platform_fonts.h"

#include <QFontDatabase>

// The self-contained Linux program runs on systems with other fonts than
// Debian's, or none: it brings the chancery hand and the sans serif face
// that the Debian build draws with (fontconfig's "Sans Serif" there).
void AddCarriedFonts()
{
    static const bool added [[maybe_unused]] =
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Z003-MediumItalic.otf")) >= 0
        && QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans.ttf")) >= 0;
}

QStringList SansSerifFaces()
{
    AddCarriedFonts();
    const QString designed = QStringLiteral("MS Sans Serif");
    QStringList faces;
    // As in the Debian build: the designed face only with Cyrillic letters.
    if (!QFontDatabase::hasFamily(designed)
        || QFontDatabase::writingSystems(designed).contains(QFontDatabase::Cyrillic))
        faces << designed;
    return faces << QStringLiteral("DejaVu Sans");
}
