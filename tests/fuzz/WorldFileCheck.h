#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

/// Loads bytes as a world file into a core that holds a world. A refused file must leave that
/// world as it was (its saved bytes are compared before and after); an accepted one is
/// stepped, saved, loaded again and must give the same bytes. Returns what went wrong, or an
/// empty text when all held. accepted, when given, tells whether the file was loaded.
std::string checkWorldFileInput(const uint8_t* data, size_t size, bool* accepted = nullptr);
