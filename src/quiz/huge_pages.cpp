/*
 * Passes the whole pages inside a buffer of at least 4 MiB to madvise on Linux, and does nothing
 * where MADV_HUGEPAGE is not defined.
 */
#include "huge_pages.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

void AdviseHugePages([[maybe_unused]] void *data, [[maybe_unused]] std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kWorthIt = std::size_t(4) << 20;
    if (bytes < kWorthIt)
        return;
    static const auto pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    // Only whole pages inside the buffer: its neighbours are not ours.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + pageSize - 1) & ~(pageSize - 1);
    // With 4096-byte pages an end at 0x801234 rounds down to 0x801000, while the start rounds up.
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(pageSize - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#endif
}
