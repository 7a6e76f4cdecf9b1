// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "platform_fonts.h"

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

// Before main, as Qt takes fontconfig's configuration at its first font.
const bool kRenderingSet [[maybe_unused]] = [] {
    // Asked of the files, not of fontconfig: asking it loads its default
    // configuration, complaint and all.
    if (std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH")
        || access("/etc/fonts/fonts.conf", F_OK) == 0)
        return false;
    FcConfig *config = FcConfigCreate();
    const bool set = config
        && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(kRendering), FcTrue)
        && FcConfigSetCurrent(config);
    if (config)
        FcConfigDestroy(config);
    return set;
}();

} // namespace

// The self-contained Linux program runs on systems with other fonts than
// Debian's, or none: it brings the chancery hand and the sans serif faces
// that the Debian build draws with, Liberation Sans (whose accents sit over
// their letters) and DejaVu Sans (fontconfig's "Sans Serif" there, which
// Qt falls back to for what Liberation Sans lacks).
void AddCarriedFonts()
{
    // Each on its own, so that one that fails leaves the others.
    static const bool added [[maybe_unused]] = [] {
        for (const char *face : {"Z003-MediumItalic.otf", "LiberationSans-Regular.ttf", "DejaVuSans.ttf"})
            if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1StringView(face)) < 0)
                qWarning("The carried face %s could not be added", face);
        return true;
    }();
}

QString AccentFace()
{
    return QStringLiteral("Liberation Sans");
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
    return faces << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
}
