// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "platform_fonts.h"

#include "carried_fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// Where a system has no fontconfig configuration (fonts.conf), fontconfig
// would draw with its bare defaults, hinted otherwise than a desktop's, and
// complain on stderr: then the settings that Debian's configuration gives,
// held in memory. No font folders, so that nothing is scanned or cached: the
// carried faces are all there is on such a system.
constexpr char kRendering[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern"><edit name="hintstyle" mode="append"><const>hintslight</const></edit></match>
  <match target="pattern"><edit name="antialias" mode="append"><bool>true</bool></edit></match>
  <match target="pattern"><edit name="lcdfilter" mode="append"><const>lcddefault</const></edit></match>
</fontconfig>
)";

// Asked of the files, not of fontconfig: asking it loads its default
// configuration, complaint and all.
bool HasFontConfiguration()
{
    return std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH")
        || access("/etc/fonts/fonts.conf", F_OK) == 0;
}

void SetRenderingInMemory()
{
    FcConfig *config = FcConfigCreate();
    if (!config)
        return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(kRendering), FcTrue))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

} // namespace

// The self-contained Linux program runs on systems with other fonts than
// Debian's, or none: it brings the chancery hand and the sans serif faces
// that the Debian build draws with, Liberation Sans (whose accents sit over
// their letters) and DejaVu Sans (fontconfig's "Sans Serif" there, which
// Qt falls back to for what Liberation Sans lacks).
void SetUpFonts()
{
    if (!HasFontConfiguration())
        SetRenderingInMemory();
    // Added as Qt makes the application object: its font database needs one.
    qAddPreRoutine(AddCarriedFonts);
}

QString AccentFace()
{
    return QStringLiteral("Liberation Sans");
}

QStringList SansSerifFaces()
{
    const QString designed = QStringLiteral("MS Sans Serif");
    QStringList faces;
    // As in the Debian build: the designed face only with Cyrillic letters.
    if (!QFontDatabase::hasFamily(designed)
        || QFontDatabase::writingSystems(designed).contains(QFontDatabase::Cyrillic))
        faces << designed;
    return faces << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
}
