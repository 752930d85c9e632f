/*
 * Checks that platform::virtualKeyCode maps each Qt key in the table to the number beside it, with
 * Return and Enter both giving 13 and Key_unknown giving 0, and that the constants VK_ESCAPE and
 * VK_F1 equal the table's values.
 */
#include "platform/KeyCodes.h"
#include <Qt>
#include <gtest/gtest.h>

namespace {

TEST(KeyCodes, MapsQtKeysToVirtualKeys) {
    const struct {
        int qtKey;
        int vk;
    } cases[] = {
        {Qt::Key_A, 65},     {Qt::Key_Z, 90},        {Qt::Key_0, 48},      {Qt::Key_9, 57},
        {Qt::Key_F1, 112},   {Qt::Key_F12, 123},     {Qt::Key_Escape, 27}, {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13}, {Qt::Key_Space, 32},    {Qt::Key_Left, 37},   {Qt::Key_Up, 38},
        {Qt::Key_Right, 39}, {Qt::Key_Down, 40},     {Qt::Key_Delete, 46}, {Qt::Key_Insert, 45},
        {Qt::Key_Home, 36},  {Qt::Key_End, 35},      {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
        {Qt::Key_Tab, 9},    {Qt::Key_Backspace, 8}, {Qt::Key_F13, 124},   {Qt::Key_Shift, 16},
        {Qt::Key_Plus, 187}, {Qt::Key_Comma, 188},   {Qt::Key_unknown, 0},
    };
    // Each failure prints the Qt key value, so the failing row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(platform::virtualKeyCode(c.qtKey), c.vk) << c.qtKey;
    EXPECT_EQ(platform::VK_ESCAPE, 27);
    EXPECT_EQ(platform::VK_F1, 112);
}

} // namespace
