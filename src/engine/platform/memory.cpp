#include "engine/platform/memory.h"

#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <span>

namespace engine {
namespace {

int releaseReadOnlyPages(dl_phdr_info* library, std::size_t, void*) {
    // The program itself has no name here. It is left alone, and a debugger's breakpoints with it.
    if (library->dlpi_name[0] != '/') return 0;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (const ElfW(Phdr) & segment : std::span{library->dlpi_phdr, library->dlpi_phnum}) {
        if (segment.p_type != PT_LOAD || segment.p_flags & PF_W) continue;
        const std::uintptr_t start = library->dlpi_addr + segment.p_vaddr;
        const std::uintptr_t first = (start + page - 1) / page * page;
        const std::uintptr_t end = (start + segment.p_filesz) / page * page;
        if (first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    }
    return 0;
}

}  // namespace

void keepLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    // More than a frame's scratch memory, or the heap would shrink and grow again in each.
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

void releaseFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void releaseIdleCode() {
    dl_iterate_phdr(releaseReadOnlyPages, nullptr);
}

}  // namespace engine
