#pragma once
#include "media/IndexedPicture.h"
#include <string>

class GrytAdmin;
class QImage;

/// The world's 256 colours as the program shows them, by cell byte.
std::array<ShownColor, 256> shownColors(const GrytAdmin& core);

/// The world's cells as a picture (borrowed from the core; valid while its cells are).
IndexedPicture cellPicture(const GrytAdmin& core);

/// An indexed picture in the given colours, each pixel a zoom by zoom square; null when it
/// would be too large.
QImage indexedImage(const IndexedPicture& picture, const ColorTable& colours, int zoom);

/// Writes the world as the program shows it (each cell byte through the world's 256-colour
/// table) to a PNG file, each cell a zoom by zoom square. The file is replaced only when the
/// whole picture was written; otherwise error says why and false is returned.
bool renderPng(const GrytAdmin& core, int zoom, const std::string& path, std::string& error);

/// Writes image to a PNG file, replacing it only when the whole picture was written;
/// otherwise error says why and false is returned.
bool savePng(const QImage& image, const std::string& path, std::string& error);
