#pragma once

#include <cstddef>
#include <memory>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tabrix {

// Gives large blocks (a big matrix's cells) straight from the system, asking for huge pages, so
// filling a million cells does not pay a page fault every 4 KiB; small blocks come from the
// ordinary heap. Elsewhere than Linux it is the standard allocator.
template <class T> class LargeBlockAllocator {
public:
    using value_type = T;

    LargeBlockAllocator() noexcept = default;
    template <class U> LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
#if defined(__linux__)
        if (isLarge(n)) {
            void* p =
                mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p == MAP_FAILED)
                throw std::bad_alloc();
            madvise(p, n * sizeof(T), MADV_HUGEPAGE); // a hint; fine if refused
            return static_cast<T*>(p);
        }
#endif
        return std::allocator<T>().allocate(n);
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
#if defined(__linux__)
        if (isLarge(n)) {
            munmap(p, n * sizeof(T));
            return;
        }
#endif
        std::allocator<T>().deallocate(p, n);
    }

    template <class U> bool operator==(const LargeBlockAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    static bool isLarge(std::size_t n)
    {
        return n >= kLargeBytes / sizeof(T);
    }
    static constexpr std::size_t kLargeBytes = std::size_t(4) << 20;
};

} // namespace tabrix
