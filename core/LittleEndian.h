#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

// Every file format we read or write keeps its integers little-endian, whatever the machine's
// own byte order: these helpers are the only place that order is spelled out.
namespace gryt {

/// The 16 bits at p, which the caller has checked are there.
inline uint16_t readU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
/// The 16 bits at p, sign-extended.
inline int16_t readI16(const uint8_t* p) {
    return static_cast<int16_t>(readU16(p));
}
/// The 32 bits at p, which the caller has checked are there.
inline uint32_t readU32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

/// Writes the low 16 bits of v at p and moves p past them.
inline void putU16(uint8_t*& p, uint32_t v) {
    *p++ = static_cast<uint8_t>(v);
    *p++ = static_cast<uint8_t>(v >> 8);
}
/// Writes v at p and moves p past it.
inline void putU32(uint8_t*& p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        *p++ = static_cast<uint8_t>(v >> (8 * i));
}

/// Turns n 32-bit values read straight from a file into the machine's order, in place.
inline void fromLittleEndian(uint32_t* values, size_t n) {
    if constexpr (std::endian::native != std::endian::little) {
        for (size_t i = 0; i < n; ++i)
            values[i] = readU32(reinterpret_cast<const uint8_t*>(values + i));
    }
}
/// Writes n 32-bit values at p and moves p past them.
inline void putU32s(uint8_t*& p, const uint32_t* values, size_t n) {
    if constexpr (std::endian::native == std::endian::little) {
        if (n > 0) std::memcpy(p, values, 4 * n);
        p += 4 * n;
    } else {
        for (size_t i = 0; i < n; ++i)
            putU32(p, values[i]);
    }
}

/// Reads fields one after another from a run of bytes that stays the caller's. A read past
/// the end reads nothing, gives 0 and marks the cursor failed for good, so a parser may read
/// a group of fields and check ok() once.
class ByteCursor {
  public:
    explicit ByteCursor(std::span<const uint8_t> bytes) : bytes(bytes) {}

    uint8_t u8() {
        const uint8_t* p = take(1);
        return p ? *p : 0;
    }
    uint16_t u16() {
        const uint8_t* p = take(2);
        return p ? readU16(p) : 0;
    }
    int16_t i16() { return static_cast<int16_t>(u16()); }
    uint32_t u32() {
        const uint8_t* p = take(4);
        return p ? readU32(p) : 0;
    }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    /// Passes over n bytes.
    void skip(size_t n) { take(n); }
    /// The next n bytes, passed over; null when fewer are left.
    const uint8_t* take(size_t n) {
        if (failed || n > bytes.size() - at) {
            failed = true;
            return nullptr;
        }
        const uint8_t* p = bytes.data() + at;
        at += n;
        return p;
    }

    /// Bytes not read yet (0 once failed).
    size_t left() const { return failed ? 0 : bytes.size() - at; }
    /// Whether every read so far found its bytes.
    bool ok() const { return !failed; }

  private:
    std::span<const uint8_t> bytes;
    size_t at = 0;
    bool failed = false;
};

} // namespace gryt
