#pragma once
#include <cstdint>

/// Replaces the program's millisecond clock while it lives; the time moves only when told.
class FakeClock {
  public:
    explicit FakeClock(uint32_t start = 0);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    uint32_t now() const { return time; }
    void set(uint32_t ms) { time = ms; }
    /// Moves the clock on, wrapping at 2^32 as the real one does.
    void advance(uint32_t ms) { time += ms; }

  private:
    uint32_t time;
};
