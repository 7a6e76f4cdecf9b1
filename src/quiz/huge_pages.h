#pragma once

#include <cstddef>

// Asks the system to back a large buffer that has not been written yet with
// huge pages. Filling a buffer of many megabytes page by page costs more than
// the copy itself; with huge pages the fill runs near the speed of memory.
// A hint only: small buffers and systems without it are left as they are.
void AdviseHugePages(void *data, std::size_t bytes);
