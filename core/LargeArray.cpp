#include "core/LargeArray.h"
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace gryt {

namespace {
constexpr size_t kHugePage = size_t{2} << 20;
}

LargeBlock LargeBlock::allocate(size_t n) {
    LargeBlock b;
    if (n == 0) return b;
    if (n >= kHugePage) {
        // Map a huge page more and trim both ends, so that the block starts on a huge page.
        if (n > SIZE_MAX - kHugePage) return b;
        void* raw = ::mmap(nullptr, n + kHugePage, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) return b;
        const auto start = reinterpret_cast<uintptr_t>(raw);
        const uintptr_t aligned = (start + kHugePage - 1) & ~(uintptr_t{kHugePage} - 1);
        if (aligned > start) ::munmap(raw, aligned - start);
        const uintptr_t end = start + n + kHugePage;
        const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
        const uintptr_t used = (aligned + n + page - 1) & ~(page - 1);
        if (end > used) ::munmap(reinterpret_cast<void*>(used), end - used);
        void* p = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
        ::madvise(p, n, MADV_HUGEPAGE); // a hint: without huge pages it is plain memory
#endif
        b.memory = p;
        b.mapped = true;
    } else {
        b.memory = std::calloc(n, 1);
        if (!b.memory) return b;
    }
    b.bytes = n;
    return b;
}

void LargeBlock::release() {
    if (!memory) return;
    if (mapped)
        ::munmap(memory, bytes);
    else
        std::free(memory);
    memory = nullptr;
    bytes = 0;
    mapped = false;
}

} // namespace gryt
