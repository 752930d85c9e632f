#pragma once
#include <string>

class GrytAdmin;

/// Writes the world as the program shows it (each cell byte through the world's 256-colour
/// table) to a PNG file, each cell a zoom by zoom square. The file is replaced only when the
/// whole picture was written; otherwise error says why and false is returned.
bool renderPng(const GrytAdmin& core, int zoom, const std::string& path, std::string& error);
