/*
 * Checks that F1, pressed while a tool window itself has the focus, opens that window's own page
 * from the Help folder under the program directory. It also checks that the drawing tool window
 * opens no page at all.
 */
#include "tests/tools/ToolTestSupport.h"

#include "app/Unit1.h"
#include "platform/OpenDocument.h"
#include "tools/Color.h"
#include "tools/Grytset.h"
#include "tools/Moveset.h"
#include "tools/Setting.h"
#include "tools/Unit4.h"

#include <QTest>

namespace {

using HelpTest = ToolWindowTest;

TEST_F(HelpTest, F1OpensEachWindowsPage) {
    const struct {
        QWidget* window;
        const char* page; // "" for a window without help
    } cases[] = {
        {frmGrytSetting, "GrytSetting.html"},
        {frmMoveSetting, "Customize.html"},
        {frmSetting, "Setting.html"},
        {frmColor, "Color.html"},
        {frmTool, ""},
    };
    for (const auto& c : cases) {
        QStringList opened;
        // A fresh hook for each case, so the list holds only the pages opened by that case's keys.
        platform::setOpenDocumentHookForTests([&](const QString& path) { opened << path; });
        showWindow(c.window);
        c.window->setFocus(); // the window itself, not one of its controls
        // F2 goes first: the expected list holds at most the F1 page, so any page opened by F2
        // fails the case.
        QTest::keyClick(c.window, Qt::Key_F2);
        QTest::keyClick(c.window, Qt::Key_F1);
        const QStringList expected =
            *c.page ? QStringList{Form1->programDir + "/Help/" + c.page} : QStringList{};
        EXPECT_EQ(opened, expected) << c.page;
    }
}

} // namespace
