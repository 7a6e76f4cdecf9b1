#include "carried_fonts.h"

// The system's packages bring the fonts (Z003 is in fonts-urw-base35).
void AddCarriedFonts()
{
}
