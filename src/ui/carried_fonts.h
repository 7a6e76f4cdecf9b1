#pragma once

// Makes the fonts that the program carries inside itself known to Qt, on
// systems where they cannot be counted on. Safe to call more than once.
void AddCarriedFonts();
