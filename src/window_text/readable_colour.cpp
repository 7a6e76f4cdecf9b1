// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "readable_colour.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QColor AtLightness(const QColor &colour, double lightness)
{
    return QColor::fromHslF(colour.hslHueF(), colour.hslSaturationF(), float(lightness));
}

} // namespace

double RelativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor &designed, const QColor &background, const QColor &windowText)
{
    const bool darkTheme = RelativeLuminance(windowText) > RelativeLuminance(background);
    if (!darkTheme || ContrastRatio(designed, background) >= kReadableContrast)
        return designed;
    // Lighter reads better on a background darker than the text; the
    // lightest, white, is as far as it goes. The colour is searched in the
    // 8 bits a channel has, from where the design's lightness is.
    const double from = designed.toHsl().lightnessF();
    if (ContrastRatio(AtLightness(designed, 1.0), background) < kReadableContrast)
        return AtLightness(designed, 1.0);
    double tooDark = from;
    double readable = 1.0;
    while (readable - tooDark > 1.0 / 512) {
        const double middle = (tooDark + readable) / 2;
        if (ContrastRatio(AtLightness(designed, middle), background) >= kReadableContrast)
            readable = middle;
        else
            tooDark = middle;
    }
    return AtLightness(designed, readable);
}
