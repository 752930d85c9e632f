#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace gryt {

/// Zeroed memory for big blocks (cells, grain lists). Blocks of 2 MiB and more are mapped
/// straight from the system, so the zeros cost nothing until a page is first written, and
/// asked for huge pages, so that first write faults once per 2 MiB instead of per 4 KiB.
/// Smaller blocks come from the heap. Null when the memory cannot be had.
class LargeBlock {
  public:
    LargeBlock() = default;
    ~LargeBlock() { release(); }
    LargeBlock(const LargeBlock&) = delete;
    LargeBlock& operator=(const LargeBlock&) = delete;
    LargeBlock(LargeBlock&& other) noexcept { *this = std::move(other); }
    LargeBlock& operator=(LargeBlock&& other) noexcept {
        if (this != &other) {
            release();
            memory = std::exchange(other.memory, nullptr);
            bytes = std::exchange(other.bytes, 0);
            mapped = std::exchange(other.mapped, false);
        }
        return *this;
    }

    /// A block of n zero bytes; an empty block (null) when n is 0 or there is no memory.
    static LargeBlock allocate(size_t n);

    void* data() const { return memory; }
    size_t size() const { return bytes; }
    explicit operator bool() const { return memory != nullptr; }

  private:
    void release();

    void* memory = nullptr;
    size_t bytes = 0;
    bool mapped = false; // from the system's mapping call rather than the heap
};

/// A fixed-size array of plain values in a LargeBlock.
template <class T> class LargeArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

  public:
    LargeArray() = default;
    /// n zeroed values; empty (null) when n is 0, too large or there is no memory.
    static LargeArray make(size_t n) {
        LargeArray a;
        if (n > 0 && n <= SIZE_MAX / sizeof(T)) a.block = LargeBlock::allocate(n * sizeof(T));
        return a;
    }

    T* get() const { return static_cast<T*>(block.data()); }
    size_t size() const { return block.size() / sizeof(T); }
    T& operator[](size_t i) const { return get()[i]; }
    explicit operator bool() const { return static_cast<bool>(block); }
    void reset() { block = LargeBlock(); }

  private:
    LargeBlock block;
};

} // namespace gryt
