// The region commands of the Draw menu, driven through the main window's keys and items, the
// system clipboard and the file dialog.
#include "app/DrawMenu.h"
#include "app/RegionMenu.h"
#include "app/Unit1.h"
#include "app/WorldMenu.h"
#include "canvas/Grytcanvas.h"
#include "canvas/RegionTool.h"
#include "canvas/ShapeTool.h"
#include "core/HeadlessWorld.h"
#include "core/RegionFormat.h"
#include "tests/support/CellBytes.h"
#include "tests/support/CellScene.h"
#include "tests/support/ProgramTest.h"
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>

namespace {

constexpr int kZoom = 2;

// A point inside a cell's block at the zoom of RegionMenuTest::startActive.
QPoint pixelOf(QPoint cell) {
    return {cell.x() * kZoom + 1, cell.y() * kZoom + 1};
}

void putBytesOnClipboard(const QByteArray& bytes) {
    auto* data = new QMimeData;
    data->setData(kRegionMimeType, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

// A clipboard owner that offers a region but never sends it: Qt lists the type and, once it
// has waited, hands over no bytes.
class SilentOwnerData : public QMimeData {
  public:
    QStringList formats() const override { return {kRegionMimeType}; }

  protected:
    QVariant retrieveData(const QString&, QMetaType) const override { return {}; }
};

QByteArray clipboardRegionBytes() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(kRegionMimeType) : QByteArray();
}

QByteArray encoded(const Region& region) {
    const std::vector<uint8_t> bytes = encodeRegion(region);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

} // namespace

class RegionMenuTest : public ProgramTest {
  protected:
    RegionMenu* menu() const { return Form1->regionMenu; }
    RegionTool& regions() const { return canvas()->getRegionTool(); }
    const GrytAdmin& world() const { return canvas()->world(); }

    static void click(QPoint cell, Qt::MouseButton b = Qt::LeftButton) {
        mouse(QEvent::MouseButtonPress, pixelOf(cell), b, b);
        mouse(QEvent::MouseButtonRelease, pixelOf(cell), b, Qt::NoButton);
    }
    static void drag(QPoint from, QPoint to) { stroke(pixelOf(from), pixelOf(to)); }

    // Shown, still and zoomed, a few steps in so that grains lie about everywhere.
    void startActive() {
        ASSERT_NO_FATAL_FAILURE(startShown());
        Form1->worldMenu->Pause1->trigger();
        for (int i = 0; i < 60; ++i)
            canvas()->stepOnce();
        Form1->N21->trigger(); // *2
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        QGuiApplication::clipboard()->clear();
    }
};

TEST_F(RegionMenuTest, ItemsFollowTheSelectionAndTheHand) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    const struct {
        QAction* item;
        const char* caption;
        const char* shown;
    } items[] = {
        {Form1->drawMenu->Select1, "&Select", "S"},
        {menu()->SelectAll1, "Select &all", "Ctrl+A"},
        {menu()->CopyRegion1, "&Copy region", "Ctrl+Shift+C"},
        {menu()->CutRegion1, "Cu&t region", "Ctrl+X"},
        {menu()->DeleteRegion1, "D&elete region", "Del"},
        {menu()->PasteRegion1, "&Paste region", "Ctrl+V"},
        {menu()->PasteFromFile1, "Paste fr&om file...", ""},
        {menu()->TurnRegion1, "T&urn region", "R"},
        {menu()->MirrorLeftRight1, "&Mirror left to right", "H"},
        {menu()->MirrorTopBottom1, "Mirror top to &bottom", "V"},
    };
    for (const auto& i : items) {
        EXPECT_EQ(i.item->text(), i.caption);
        EXPECT_EQ(i.item->shortcut().toString(QKeySequence::PortableText), i.shown) << i.caption;
        EXPECT_TRUE(Form1->drawMenu->Draw1->actions().contains(i.item)) << i.caption;
    }
    const auto enabled = [&] {
        QString s;
        for (QAction* a : {menu()->CopyRegion1, menu()->CutRegion1, menu()->DeleteRegion1,
                           menu()->TurnRegion1, menu()->MirrorLeftRight1, menu()->MirrorTopBottom1})
            s += a->isEnabled() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(enabled(), "000000");

    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(canvas()->getDrawTool(), DrawTool::Select);
    EXPECT_TRUE(Form1->drawMenu->Select1->isChecked());
    EXPECT_EQ(QRect(regions().selection().x, regions().selection().y, regions().selection().width,
                    regions().selection().height),
              QRect(QPoint(0, 0), worldSize()));
    EXPECT_EQ(enabled(), "111000");

    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(enabled(), "111111");
    key(Qt::Key_Escape); // the hand first
    EXPECT_EQ(enabled(), "111000");
    key(Qt::Key_Escape); // then the selection
    EXPECT_EQ(enabled(), "000000");
    EXPECT_TRUE(messages.empty());
}

// A copy pasted where it came from leaves the world as it was; pasted elsewhere it writes its
// cells there, each click one Undo step, and the clipboard carries it as cells and as a
// picture at the zoom.
TEST_F(RegionMenuTest, CopyAndPasteThroughTheClipboard) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    const CellsAndGrains before = cellsAndSortedGrains(world());
    key(Qt::Key_S);
    drag({110, 70}, {30, 10}); // grains in the store and falling from it
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const Region copied = copyRegion(world(), {30, 10, 81, 61});
    EXPECT_EQ(clipboardRegionBytes(), encoded(copied));
    const QImage picture = QGuiApplication::clipboard()->image();
    EXPECT_EQ(picture.size(), QSize(81 * kZoom, 61 * kZoom));
    EXPECT_EQ(picture.pixel(0, 0) | 0xff000000u,
              canvas()->GetPalette()->at(copied.cells[0]) | 0xff000000u);

    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(regions().isFloating());
    click({30, 10});
    EXPECT_EQ(cellsAndSortedGrains(world()), before);
    EXPECT_EQ(grainListMismatch(world()), "");

    click({100, 150});
    const Region placed = copyRegion(world(), {100, 150, 81, 61});
    EXPECT_EQ(placed.cells, copied.cells);
    EXPECT_EQ(grainListMismatch(world()), "");
    Form1->worldMenu->Undo1->trigger();
    EXPECT_EQ(cellsAndSortedGrains(world()), before);
    EXPECT_TRUE(regions().isFloating()) << "the region stays in hand";
    click({100, 150}, Qt::RightButton);
    EXPECT_FALSE(regions().isFloating());
    EXPECT_EQ(cellsAndSortedGrains(world()), before);
    EXPECT_TRUE(messages.empty());
}

// Cut empties the selection, takes its grains out of the list and puts what it held on the
// clipboard; Delete does the same without the clipboard. Each is one Undo step.
TEST_F(RegionMenuTest, CutAndDeleteEmptyTheSelection) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    const QRect area(QPoint(30, 10), QPoint(110, 70)); // grains in the store and below
    const auto emptied = [&] {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (world().getCells()[y * world().getWidth() + x] != 0) return false;
        return grainListMismatch(world()).empty();
    };
    const CellsAndGrains before = cellsAndSortedGrains(world());
    const QByteArray held = encoded(copyRegion(world(), {30, 10, 81, 61}));
    const size_t grains = before.grains.size();
    key(Qt::Key_S);
    drag(area.topLeft(), area.bottomRight());

    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        bool copies;
    } commands[] = {{Qt::Key_X, Qt::ControlModifier, true}, {Qt::Key_Delete, {}, false}};
    for (const auto& c : commands) {
        putBytesOnClipboard("other");
        key(c.key, c.mods);
        EXPECT_TRUE(emptied());
        EXPECT_LT(static_cast<size_t>(world().getGrainCount()), grains);
        EXPECT_EQ(clipboardRegionBytes(), c.copies ? held : QByteArray("other"));
        Form1->worldMenu->Undo1->trigger();
        EXPECT_EQ(cellsAndSortedGrains(world()), before);
        EXPECT_FALSE(canvas()->canUndo());
    }
}

// Clipboard data of our type comes from anywhere: whatever is wrong with it is said, and
// nothing is taken in hand or changed.
TEST_F(RegionMenuTest, DamagedOrOversizedClipboardDataIsRefused) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    const QByteArray good = encoded(Region{2, 2, {1, 2, 3, 4}});
    QByteArray wrongMagic = good;
    wrongMagic[0] = 'X';
    QByteArray oversized = good;
    oversized[8] = oversized[12] = static_cast<char>(0xff); // 0x..ff x 0x..ff cells
    oversized[11] = oversized[15] = 0x7f;
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
        const char* reason;
    } cases[] = {
        {"truncated", good.left(good.size() - 1), "The clipboard holds a damaged region.", ""},
        {"header only", good.left(16), "The clipboard holds a damaged region.", ""},
        {"empty", QByteArray(), "Cannot paste the region.", "the clipboard did not answer"},
        {"wrong magic", wrongMagic, "The clipboard holds a damaged region.", ""},
        {"oversized", oversized, "The clipboard holds a damaged region.", "bad region size"},
    };
    const CellsAndGrains before = cellsAndSortedGrains(world());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        messageDetails.clear();
        putBytesOnClipboard(c.bytes);
        key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].second, c.message);
        // The reason under the text, never in it.
        EXPECT_FALSE(messageDetails.value(0).isEmpty());
        EXPECT_TRUE(messageDetails.value(0).contains(c.reason))
            << messageDetails.value(0).toStdString();
        EXPECT_FALSE(regions().isFloating());
    }
    messages.clear();
    QGuiApplication::clipboard()->setText("no region here");
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, "The clipboard holds no region.");
    EXPECT_FALSE(regions().isFloating());
    EXPECT_EQ(cellsAndSortedGrains(world()), before);
    EXPECT_FALSE(canvas()->canUndo());
}

TEST_F(RegionMenuTest, AClipboardOwnerThatNeverAnswersIsSaidToBeSilent) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    QGuiApplication::clipboard()->setMimeData(new SilentOwnerData);
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, "Cannot paste the region.");
    EXPECT_EQ(messageDetails.value(0), "the clipboard did not answer");
    EXPECT_FALSE(regions().isFloating());
}

// While a region is in hand R turns it and H and V mirror it; once it is dropped R chooses
// the Rectangle tool again.
TEST_F(RegionMenuTest, KeysTurnAndMirrorTheRegionInHand) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    putBytesOnClipboard(encoded(Region{3, 2, {1, 2, 3, 4, 5, 6}}));
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(regions().isFloating());
    const struct {
        int key;
        Region expected;
    } steps[] = {
        {Qt::Key_R, {2, 3, {4, 1, 5, 2, 6, 3}}},
        {Qt::Key_H, {2, 3, {1, 4, 2, 5, 3, 6}}},
        {Qt::Key_V, {2, 3, {3, 6, 2, 5, 1, 4}}},
    };
    for (const auto& s : steps) {
        key(s.key);
        EXPECT_EQ(regions().inHand().width, s.expected.width);
        EXPECT_EQ(regions().inHand().cells, s.expected.cells);
    }
    EXPECT_EQ(canvas()->getDrawTool(), DrawTool::Freehand);
    EXPECT_TRUE(Form1->drawMenu->Rectangle1->shortcut().isEmpty());

    click({20, 20}, Qt::RightButton);
    key(Qt::Key_R);
    EXPECT_EQ(canvas()->getDrawTool(), DrawTool::Rectangle);
    EXPECT_EQ(Form1->drawMenu->Rectangle1->shortcut(), QKeySequence(Qt::Key_R));
}

// A world file pastes whole, read through the checked world-file reader.
TEST_F(RegionMenuTest, PasteFromFileTakesAWholeWorldInHand) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    HeadlessWorld source;
    ASSERT_TRUE(source.initSize(40, 36));
    for (int i = 0; i < 20; ++i)
        source.core.step();
    const QString path = file("part.gryt");
    ASSERT_TRUE(source.core.saveWorld(path.toStdString()));
    const Region whole = copyRegion(source.core, {0, 0, 40, 36});

    ASSERT_TRUE(withModal(chooseFile(path), [&] { menu()->PasteFromFile1->trigger(); }));
    ASSERT_TRUE(regions().isFloating());
    EXPECT_EQ(regions().inHand().width, 40);
    EXPECT_EQ(regions().inHand().cells, whole.cells);
    click({100, 100});
    EXPECT_EQ(copyRegion(world(), {100, 101, 40, 34}).cells,
              copyRegion(source.core, {0, 1, 40, 34}).cells);
    EXPECT_EQ(grainListMismatch(world()), "");
    regions().drop();

    const QString damaged = file("damaged.gryt");
    ASSERT_NO_FATAL_FAILURE(writeFile(damaged, "GRYT4 but nothing more"));
    ASSERT_TRUE(withModal(chooseFile(damaged), [&] { menu()->PasteFromFile1->trigger(); }));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, "Cannot open");
    EXPECT_TRUE(messageDetails.value(0).startsWith(damaged + "\n"));
    EXPECT_FALSE(regions().isFloating());
}

// What Save picture writes has neither the selection's outline nor the region in hand.
TEST_F(RegionMenuTest, SavePictureLeavesOutTheOutlineAndThePreview) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    const QImage plain = canvas()->picture().convertToFormat(QImage::Format_RGB32);
    key(Qt::Key_S);
    drag({10, 10}, {80, 80});
    putBytesOnClipboard(encoded(Region{2, 2, {1, 1, 1, 1}}));
    key(Qt::Key_V, Qt::ControlModifier);
    mouse(QEvent::MouseMove, pixelOf({30, 30}), Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(regions().isFloating());
    ASSERT_TRUE(
        withModal(chooseFile(file("shot.png")), [] { Form1->worldMenu->SavePicture1->trigger(); }));
    EXPECT_EQ(QImage(file("shot.png")).convertToFormat(QImage::Format_RGB32), plain);
}

// An edit that writes nothing (no tool writes rows 0 and last) is no Undo step: Undo and Redo
// stay as they were, and Redo still brings back the stroke undone before it.
TEST_F(RegionMenuTest, AnEditThatWritesNothingKeepsUndoAndRedo) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    const auto onRowZero = [this](const std::function<void()>& edit) {
        key(Qt::Key_B);
        drag({10, 40}, {60, 60});
        const QByteArray painted = worldBytes();
        Form1->worldMenu->Undo1->trigger();
        const QByteArray undone = worldBytes();
        const auto undoLevels = canvas()->getHistory().undoLevels();
        edit();
        EXPECT_EQ(worldBytes(), undone);
        EXPECT_EQ(canvas()->getHistory().undoLevels(), undoLevels);
        EXPECT_TRUE(Form1->worldMenu->Redo1->isEnabled());
        Form1->worldMenu->Redo1->trigger();
        EXPECT_EQ(worldBytes(), painted);
    };
    {
        SCOPED_TRACE("Fill clicked on row 0");
        onRowZero([] {
            key(Qt::Key_F);
            click({20, 0});
        });
    }
    {
        SCOPED_TRACE("a region placed on row 0 only");
        onRowZero([this] {
            putBytesOnClipboard(encoded(Region{5, 1, std::vector<uint8_t>(5, 0x01)}));
            key(Qt::Key_V, Qt::ControlModifier);
            ASSERT_TRUE(regions().isFloating());
            click({30, 0});
            key(Qt::Key_Escape);
        });
    }
    {
        SCOPED_TRACE("Delete region on a selection in row 0 only");
        onRowZero([this] {
            key(Qt::Key_S);
            drag({5, 0}, {50, 0});
            ASSERT_TRUE(regions().hasSelection());
            key(Qt::Key_Delete);
            key(Qt::Key_Escape);
        });
    }
    EXPECT_TRUE(messages.empty());
}

// Pasted with the pointer away from the world, the region shows in the middle of the view.
TEST_F(RegionMenuTest, APasteWithThePointerElsewhereIsCentredInTheView) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    QCursor::setPos(Form1->mapToGlobal(QPoint(-50, -50)));
    ASSERT_FALSE(canvas()->rect().contains(canvas()->mapFromGlobal(QCursor::pos())));
    putBytesOnClipboard(encoded(Region{7, 5, std::vector<uint8_t>(35, 0x01)}));
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(regions().isFloating());
    const QRect view = canvas()->visibleRegion().boundingRect();
    const QPoint handCentre = (regions().handCell() + QPoint(3, 2)) * kZoom;
    EXPECT_LE((handCentre - view.center()).manhattanLength(), 2 * kZoom)
        << "hand centre " << handCentre.x() << "," << handCentre.y() << ", view centre "
        << view.center().x() << "," << view.center().y();
}
