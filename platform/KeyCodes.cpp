/*
 * Translates Qt key codes into Windows virtual-key numbers: ranges first for letters, digits and
 * F1 to F12, then a table of single keys, and 0 for any key not listed.
 */
#include "platform/KeyCodes.h"
#include <Qt>

namespace platform {

int virtualKeyCode(int qtKey) {
    // Letters and digits share their numbers with Qt (Qt uses the upper-case code).
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    // F1 to F12 run in the same order in both numberings, so Qt's F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Return:
    // The main Return key and the keypad Enter give the same number, 13.
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_End:
        return 35;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9; // Shift+Tab arrives as Backtab
    case Qt::Key_Backspace:
        return 8;
    default:
        return 0;
    }
}

} // namespace platform
