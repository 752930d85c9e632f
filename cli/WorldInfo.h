#pragma once
#include <string>
#include <string_view>

class GrytAdmin;

/// The world's size, grain count, hole cycle state, options, texts and the number of cells
/// per foreground value, as one JSON object on one line.
std::string worldInfoJson(const GrytAdmin& core);

/// bytes as a quoted JSON string. Valid UTF-8 is kept as it is; control characters and every
/// byte that is not part of valid UTF-8 become \u00XX (one escape per byte).
std::string jsonString(std::string_view bytes);
