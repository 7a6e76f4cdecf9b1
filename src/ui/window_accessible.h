#pragma once

// Makes screen readers see the program's window as the dialog it is. Left
// alone, Qt reports a top-level QWidget as a mere filler, which a screen
// reader does not announce as a window when it comes up.
void PublishWindowAsDialog();
