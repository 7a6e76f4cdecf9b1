#include "carried_fonts.h"

#include <QFontDatabase>

// "Monotype Corsiva" comes only with some office suites, and Windows has no
// other chancery hand with Cyrillic letters; the program brings Z003.
void AddCarriedFonts()
{
    static const bool added [[maybe_unused]] =
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Z003-MediumItalic.otf")) >= 0;
}
