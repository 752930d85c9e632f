// The desktop's usual keys on the existing commands.
#include "app/Unit1.h"
#include "tests/app/AppTestSupport.h"
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

using ShortcutTest = AppTest;

TEST_F(ShortcutTest, EachKeyTriggersItsCommandAndShowsInTheMenu) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    const struct {
        QAction* command;
        QKeyCombination key;
        const char* shown;
    } cases[] = {
        {Form1->N1, Qt::CTRL | Qt::Key_N, "Ctrl+N"},
        {Form1->Open1, Qt::CTRL | Qt::Key_O, "Ctrl+O"},
        {Form1->Save1, Qt::CTRL | Qt::Key_S, "Ctrl+S"},
        {Form1->SaveAs1, Qt::CTRL | Qt::SHIFT | Qt::Key_S, "Ctrl+Shift+S"},
        {Form1->Copy1, Qt::CTRL | Qt::Key_C, "Ctrl+C"},
        {Form1->N21, Qt::CTRL | Qt::Key_2, "Ctrl+2"},
        {Form1->N31, Qt::CTRL | Qt::Key_4, "Ctrl+4"},
        {Form1->N41, Qt::CTRL | Qt::Key_8, "Ctrl+8"},
        {Form1->N11, Qt::CTRL | Qt::Key_1, "Ctrl+1"},
        {Form1->Index1, Qt::Key_F1, "F1"},
        {Form1->X1, Qt::CTRL | Qt::Key_Q, "Ctrl+Q"}, // last: it ends the program
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(c.command->shortcut().toString(QKeySequence::PortableText), c.shown);
        // Offscreen there is no window manager to give the focus back after a dialog.
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        QSignalSpy triggered(c.command, &QAction::triggered);
        // Commands that ask for a file or a size get their dialog cancelled.
        withModal(cancelDialog,
                  [&] { QTest::keyClick(Form1, c.key.key(), c.key.keyboardModifiers()); });
        EXPECT_EQ(triggered.count(), 1);
    }
    // The keys did what the menu items do.
    EXPECT_TRUE(Form1->N11->isChecked());
    EXPECT_EQ(openedDocuments.size(), 1);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(fileExists(file("Default.gryt").toStdString()));
}

TEST_F(ShortcutTest, CaptionsAndMnemonicsStayAsTheyWere) {
    start();
    const std::pair<QAction*, const char*> items[] = {
        {Form1->N1, "&New gryt"},
        {Form1->Open1, "&Open"},
        {Form1->SaveAs1, "Save as(&W)"},
        {Form1->Save1, "&Save"},
        {Form1->X1, "Save and e&xit"},
        {Form1->Copy1, "&Copy"},
        {Form1->N11, "Real size"},
        {Form1->N21, "*2"},
        {Form1->N31, "*4"},
        {Form1->N41, "*8"},
    };
    for (const auto& [action, caption] : items)
        EXPECT_EQ(action->text(), caption);
}

} // namespace
