// The "New gryt" dialog, driven through the New command.
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "canvas/Grytcanvas.h"
#include "tests/support/ProgramTest.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Runs New with a dialog handler; returns whether the dialog was still open after Ok.
bool runNew(int item, const QString& width, const QString& height) {
    // True when the dialog was still visible after Ok, which is how a refused size shows. Button2
    // then closes it so the modal run can end, and the caller can still read the texts left in the
    // edits.
    bool stayedOpen = false;
    // The first function handles the dialog once it is shown modally. The second one, which
    // triggers the New command, is what opens the dialog.
    withModal(
        [&](QWidget*) {
            frmNew->radioItems[item]->click();
            // Only the free-size item takes typed sizes. A preset fills the edits with its own
            // size, so the width and height arguments go unused for it.
            if (item == TfrmNew::kFreeSize) {
                frmNew->Edit1->setText(width);
                frmNew->Edit2->setText(height);
            }
            frmNew->Button1->click();
            stayedOpen = frmNew->isVisible();
            if (stayedOpen) frmNew->Button2->click();
        },
        [] { Form1->N1->trigger(); });
    return stayedOpen;
}

} // namespace

using NewDialogTest = ProgramTest;

// At the first start the medium preset (item 1) is selected and the edits show its 240 by 260
// size. They are disabled because only the free-size item lets the user type.
TEST_F(NewDialogTest, StartsWithMediumAndItsSizeInDisabledEdits) {
    start();
    EXPECT_EQ(frmNew->getItemIndex(), 1);
    EXPECT_EQ(frmNew->Edit1->text(), "240");
    EXPECT_EQ(frmNew->Edit2->text(), "260");
    EXPECT_FALSE(frmNew->Edit1->isEnabled());
    EXPECT_FALSE(frmNew->Edit2->isEnabled());
    EXPECT_EQ(frmNew->windowTitle(), "New gryt");
}

// Items 0 to 2 are the presets. Ok closes the dialog at once, and both the new world and the main
// window's client area at real size take the preset's size.
TEST_F(NewDialogTest, PresetsMakeTheirWorlds) {
    const struct {
        int item;
        QSize world;
    } cases[] = {{0, {112, 192}}, {1, {240, 260}}, {2, {336, 402}}};
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_FALSE(runNew(c.item, "", ""));
        EXPECT_EQ(worldSize(), c.world);
        EXPECT_EQ(Form1->getClientSize(), c.world);
    }
}

// Leading blanks and a plus sign are skipped and trailing text such as abc is ignored. Empty,
// negative, too small, too many cells and beyond-integer numbers are refused. An accepted 16 by 24
// becomes a 32 by 32 world, so the expected world is the one the canvas makes.
TEST_F(NewDialogTest, FreeSizesAreReadLenientlyAndCheckedAgainstTheBounds) {
    const struct {
        const char* width;
        const char* height;
        bool accepted;
        QSize world; // as the canvas makes it
    } cases[] = {
        {"16", "24", true, {32, 32}},     {"15", "100", false, {}},
        {"100", "23", false, {}},         {"120abc", "100", true, {120, 100}},
        {"", "100", false, {}},           {"  +64", "40", true, {64, 40}},
        {"-20", "40", false, {}},         {"4100", "4096", false, {}}, // more than 16,777,216 cells
        {"99999999999", "40", false, {}},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        // A known 48 by 48 world before each case means a refused size shows as an unchanged
        // world.
        Form1->newWorld(48, 48);
        // runNew reports whether the dialog stayed open, so a refused size expects true.
        EXPECT_EQ(runNew(TfrmNew::kFreeSize, c.width, c.height), !c.accepted);
        EXPECT_EQ(worldSize(), c.accepted ? c.world : QSize(48, 48));
        if (!c.accepted) {
            // The refused texts are still there for the user to correct.
            EXPECT_EQ(frmNew->Edit1->text(), c.width);
            EXPECT_EQ(frmNew->Edit2->text(), c.height);
        }
    }
}

// sizeAccepted is called directly, without the dialog. 4099 by 4096 types 16,789,504 cells yet is
// accepted while 4100 by 4096 is refused, so the count comes from the canvas's world, not the
// typed numbers. 65536 by 256 is exactly 16,777,216 cells but its side is too long.
TEST_F(NewDialogTest, SizeLimitCountsTheCellsOfTheWorldTheCanvasWouldMake) {
    // At most 16,777,216 cells, and no side longer than a world file can keep (32767).
    const struct {
        int width, height;
        bool accepted;
    } cases[] = {
        {16, 24, true},     {15, 24, false},     {16, 23, false},    {4096, 4096, true},
        {4099, 4096, true}, {4100, 4096, false}, {32, 32767, true},  {32, 32768, false},
        {16, 32767, true},  {32767, 24, true},   {32768, 24, false}, {32764, 513, false},
        {512, 32767, true}, {65536, 256, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TfrmNew::sizeAccepted(c.width, c.height), c.accepted)
            << c.width << " x " << c.height;
    }
}

// Selecting free size empties and enables the edits, and a preset overwrites them with its own
// size. Coming back to free size from a preset empties them again.
TEST_F(NewDialogTest, SwitchingAwayFromFreeSizeForgetsTheTypedValues) {
    start();
    frmNew->radioItems[3]->click();
    EXPECT_TRUE(frmNew->Edit1->isEnabled());
    EXPECT_EQ(frmNew->Edit1->text(), "");
    frmNew->Edit1->setText("300");
    frmNew->Edit2->setText("200");
    frmNew->radioItems[3]->click(); // the selected item again keeps the texts
    EXPECT_EQ(frmNew->Edit1->text(), "300");
    frmNew->radioItems[0]->click();
    EXPECT_EQ(frmNew->Edit1->text(), "112");
    EXPECT_EQ(frmNew->Edit2->text(), "192");
    frmNew->radioItems[3]->click();
    EXPECT_EQ(frmNew->Edit1->text(), "");
    EXPECT_EQ(frmNew->Edit2->text(), "");
}

TEST_F(NewDialogTest, KeepsItsStateBetweenUses) {
    start();
    // An accepted free size sets up the state that the next opening must show again.
    EXPECT_FALSE(runNew(TfrmNew::kFreeSize, "300", "200"));
    EXPECT_EQ(worldSize(), QSize(300, 200));

    // -1 makes the check fail if the handler never ran.
    int item = -1;
    QString width, height;
    withModal(
        [&](QWidget* w) {
            item = frmNew->getItemIndex();
            width = frmNew->Edit1->text();
            height = frmNew->Edit2->text();
            frmNew->radioItems[2]->click(); // then cancelled
            cancelDialog(w);
        },
        [] { Form1->N1->trigger(); });
    EXPECT_EQ(item, 3);
    EXPECT_EQ(width, "300");
    EXPECT_EQ(height, "200");
    EXPECT_EQ(worldSize(), QSize(300, 200)); // Cancel leaves the world alone
    EXPECT_EQ(frmNew->getItemIndex(), 2);    // and the changed selection stays
}

// The position is read inside the handler, before Cancel, so it is where the dialog opened.
TEST_F(NewDialogTest, OpensAtTheMainWindowsTopLeftCorner) {
    start();
    Form1->move(70, 90);
    QPoint at;
    withModal(
        [&](QWidget* w) {
            at = w->pos();
            cancelDialog(w);
        },
        [] { Form1->N1->trigger(); });
    EXPECT_EQ(at, Form1->pos());
}

// The limit label is hidden when the dialog first shows. It appears with the minimums, the side
// limit and the cell limit when 15 wide is refused, and is hidden again at the next opening.
TEST_F(NewDialogTest, RefusedSizeSaysWhichSizesAreAllowedAndNextUseStartsWithoutIt) {
    start();
    bool shownOnRefusal = false, shownAtFirst = true, shownAgain = true;
    QString message;
    withModal(
        [&](QWidget*) {
            shownAtFirst = frmNew->limitLabel->isVisible();
            frmNew->radioItems[TfrmNew::kFreeSize]->click();
            frmNew->Edit1->setText("15");
            frmNew->Edit2->setText("100");
            frmNew->Button1->click();
            shownOnRefusal = frmNew->isVisible() && frmNew->limitLabel->isVisible();
            message = frmNew->limitLabel->text();
            frmNew->Button2->click();
        },
        [] { Form1->N1->trigger(); });
    EXPECT_FALSE(shownAtFirst);
    EXPECT_TRUE(shownOnRefusal);
    for (const char* part : {"16 wide", "24 high", "32767 a side", "16,777,216 cells"})
        EXPECT_TRUE(message.contains(part)) << part;
    withModal(
        [&](QWidget*) {
            shownAgain = frmNew->limitLabel->isVisible();
            frmNew->Button2->click();
        },
        [] { Form1->N1->trigger(); });
    EXPECT_FALSE(shownAgain);
}
