#include "window_icon.h"

// The desktop takes the icon from the menu entry, which names the installed one.
void UseProgramIcon()
{
}
