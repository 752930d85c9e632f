#pragma once

namespace platform {

// Windows virtual-key numbers, which the key handlers compare against.
constexpr int VK_ESCAPE = 27, VK_F1 = 112;

/// The virtual-key number of a Qt::Key: letters A-Z 65..90, digits 48..57, F1..F12
/// 112..123, Escape 27, Return and Enter 13, Space 32, arrows 37..40, Delete 46, Insert 45,
/// Home 36, End 35, PageUp 33, PageDown 34, Tab 9, Backspace 8; any other key 0.
int virtualKeyCode(int qtKey);

} // namespace platform
