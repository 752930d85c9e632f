#pragma once
#include <cstdint>

// The program-wide pseudo-random generator. It belongs to no world: it is never reset by
// the program and never saved, so the same sequence of operations from start-up gives the
// same world. Tests and the command-line runner may set it to a known state.
// Each thread has its own: a world replayed on a worker thread (a saved replay) draws from
// the generator it was given and leaves the window's world's generator alone.
namespace gryt {

inline thread_local uint32_t rngA = 257;
inline thread_local uint32_t rngB = 1023;

/// One draw: advances both words (wrapping) and returns the new rngA.
inline uint32_t drawRandom() {
    rngA += rngB;
    rngB += rngA;
    return rngA;
}

/// Sets the generator to a known state (tests, command-line runs).
inline void setRandomState(uint32_t a, uint32_t b) {
    rngA = a;
    rngB = b;
}

} // namespace gryt
