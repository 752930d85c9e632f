#pragma once
#include <array>
#include <cstdint>
#include <string>

class GrytAdmin;

/// A colour as shown on the screen.
struct ShownColor {
    uint8_t red = 0, green = 0, blue = 0;
};

/// The world's 256 colours as the program shows them, by cell byte.
std::array<ShownColor, 256> shownColors(const GrytAdmin& core);

/// Writes the world as the program shows it (each cell byte through the world's 256-colour
/// table) to a PNG file, each cell a zoom by zoom square. The file is replaced only when the
/// whole picture was written; otherwise error says why and false is returned.
bool renderPng(const GrytAdmin& core, int zoom, const std::string& path, std::string& error);
