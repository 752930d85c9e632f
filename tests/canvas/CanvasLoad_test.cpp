// Loading a world file into the canvas: the new image is made aside, the file is read into it,
// and it takes the old image's place only once the whole file was read.
#include "canvas/Directbitmap.h"
#include "tests/canvas/CanvasFixture.h"
#include "tests/support/TempDir.h"
#include <filesystem>

using namespace canvastest;

namespace {

// A canvas whose file someone else cuts short while its cells are being read.
class CutWhileReading : public TGrytCanvas {
  public:
    uint8_t* prepareCells(int width, int height) override {
        if (!cutPath.empty())
            std::filesystem::resize_file(cutPath, std::filesystem::file_size(cutPath) - 1);
        return TGrytCanvas::prepareCells(width, height);
    }
    std::string cutPath;
};

} // namespace

TEST(CanvasLoad, AFileThatFailsWhileReadKeepsTheShownWorld) {
    TempDir dir;
    auto source = makeCanvas(96, 64);
    source->setForeColor(3, 0x123456, false);
    const QString path = QString::fromStdString(dir.file("w.gryt"));
    ASSERT_TRUE(source->save(path));

    CutWhileReading canvas;
    canvas.resize(64, 48);
    canvas.initSize(64, 48);
    canvas.setPixel(10, 10, 0xAB, DrawDirect);
    const auto cells = cellBytes(canvas.world());
    const uint8_t* memory = canvas.world().getCells();
    canvas.cutPath = dir.file("w.gryt");
    EXPECT_FALSE(canvas.load(path));
    EXPECT_EQ(canvas.size(), QSize(64, 48));
    EXPECT_EQ(canvas.getInnerWidth(), 64);
    EXPECT_EQ(canvas.world().getCells(), memory) << "the old image's memory stays the cells";
    EXPECT_EQ(canvas.image().getBits(), memory);
    EXPECT_EQ(cellBytes(canvas.world()), cells);
    EXPECT_NE(canvas.getForeColor(3), 0x123456u);

    // The whole file: a new image of the file's size over the loaded cells, and its colours.
    canvas.cutPath.clear();
    ASSERT_TRUE(source->save(path));
    ASSERT_TRUE(canvas.load(path));
    EXPECT_EQ(canvas.size(), QSize(96, 64));
    EXPECT_EQ(canvas.image().getWidth(), 96);
    EXPECT_EQ(canvas.image().image().size(), QSize(96, 64));
    EXPECT_EQ(canvas.image().getBits(), canvas.world().getCells());
    EXPECT_EQ(cellBytes(canvas.world()), cellBytes(source->world()));
    EXPECT_EQ(canvas.getForeColor(3), 0x123456u);
}
