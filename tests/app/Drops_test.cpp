// Files dropped on the main window from outside: a world opens, a picture is laid on the
// world (Shift: on its background), only the first of several counts, anything else is
// refused.
#include "app/Unit1.h"
#include "app/WorldMenu.h"
#include "canvas/Grytcanvas.h"
#include "platform/LocalPath.h"
#include "tests/support/ProgramTest.h"
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <memory>

namespace {

std::unique_ptr<QMimeData> filesData(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    data->setUrls(urls);
    return data;
}

// The file at path (its bytes) as a file manager offers it: a URL of percent-encoded bytes.
std::unique_ptr<QMimeData> offeredFile(const std::string& path) {
    auto data = std::make_unique<QMimeData>();
    data->setData("text/uri-list",
                  "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n");
    return data;
}

// Over the canvas, as a file manager offers files: copy or move, moving proposed.
const QPoint kOverCanvas(60, 80);
constexpr Qt::DropActions kOffered = Qt::CopyAction | Qt::MoveAction;

// Whether the window takes the drag in, and as what.
std::pair<bool, Qt::DropAction> dragIn(const QMimeData* data) {
    QDragEnterEvent enter(kOverCanvas, kOffered, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form1, &enter);
    if (!enter.isAccepted()) return {false, Qt::IgnoreAction};
    QDragMoveEvent move(kOverCanvas, kOffered, data, Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(Form1, &move);
    return {move.isAccepted(), move.dropAction()};
}

// Drags data in and drops it, with mods held; true when the window took it. Qt hands a drop
// only to a window that took the drag in.
bool dropIn(const QMimeData* data, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QDragEnterEvent enter(kOverCanvas, kOffered, data, Qt::LeftButton, mods);
    QApplication::sendEvent(Form1, &enter);
    QDropEvent drop(QPointF(kOverCanvas), kOffered, data, Qt::LeftButton, mods);
    drop.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(Form1, &drop);
    const bool taken = enter.isAccepted() && drop.isAccepted();
    if (taken) {
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << "a move would delete the dropped file";
    }
    QApplication::processEvents(); // the command runs once the drop has returned
    return taken;
}

// A picture of two pixels in colours near no palette colour in particular.
void writePicture(const QString& path) {
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(250, 10, 10));
    image.setPixel(1, 0, qRgb(10, 240, 30));
    ASSERT_TRUE(image.save(path, "PNG"));
}

} // namespace

class DropTest : public ProgramTest {
  protected:
    void startPaused() {
        ASSERT_NO_FATAL_FAILURE(startShown());
        Form1->worldMenu->Pause1->trigger(); // the cells change only by what is tested
    }
};

TEST_F(DropTest, AWorldFileOpensAsOpenWouldOpenIt) {
    writeWorld(file("pile.gryt"), 64, 48);
    ASSERT_NO_FATAL_FAILURE(startShown());
    const auto data = filesData({file("pile.gryt")});
    EXPECT_EQ(dragIn(data.get()), std::make_pair(true, Qt::CopyAction));
    EXPECT_FALSE(QFile::exists(file("Default.gryt")));
    EXPECT_TRUE(dropIn(data.get()));
    EXPECT_TRUE(QFile::exists(file("Default.gryt"))) << "the world before is saved first";
    EXPECT_EQ(worldSize(), QSize(64, 48));
    EXPECT_EQ(Form1->getFilePath(), file("pile.gryt"));
    EXPECT_TRUE(Form1->windowTitle().endsWith(" pile.gryt"));
    EXPECT_TRUE(messages.empty());

    // A world file that is not one says so, as Open does, and nothing changes.
    ASSERT_NO_FATAL_FAILURE(writeFile(file("bad.gryt"), "GRYT4 but nothing else"));
    EXPECT_TRUE(dropIn(filesData({file("bad.gryt")}).get()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(QString("Gryt"), QString("Cannot open")));
    EXPECT_EQ(Form1->getFilePath(), file("pile.gryt"));
}

// Laid on the world exactly as the bitmap commands lay the same file, as one edit.
TEST_F(DropTest, APictureIsLaidOnTheWorldAsTheBitmapCommandsLayIt) {
    writePicture(file("dots.png"));
    ASSERT_NO_FATAL_FAILURE(startPaused());
    const auto data = filesData({file("dots.png")});
    EXPECT_EQ(dragIn(data.get()), std::make_pair(true, Qt::CopyAction));
    const struct {
        const char* name;
        Qt::KeyboardModifiers mods;
        QAction* command;
    } cases[] = {
        {"foreground", Qt::NoModifier, Form1->N12},
        {"Shift: background", Qt::ShiftModifier, Form1->N13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> before = cellBytes(canvas()->world());
        EXPECT_TRUE(dropIn(data.get(), c.mods));
        const std::vector<uint8_t> dropped = cellBytes(canvas()->world());
        EXPECT_NE(dropped, before);
        EXPECT_TRUE(Form1->worldMenu->Undo1->isEnabled());
        Form1->worldMenu->Undo1->trigger();
        EXPECT_EQ(cellBytes(canvas()->world()), before) << "one edit";

        ASSERT_TRUE(withModal(chooseFile(file("dots.png")), [&] { c.command->trigger(); }));
        EXPECT_EQ(cellBytes(canvas()->world()), dropped);
        Form1->worldMenu->Undo1->trigger();
    }
    EXPECT_TRUE(Form1->getFilePath().isEmpty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(DropTest, OfSeveralFilesTheFirstIsTaken) {
    writeWorld(file("pile.gryt"), 64, 48);
    writePicture(file("dots.png"));
    ASSERT_NO_FATAL_FAILURE(startPaused());
    const std::vector<uint8_t> before = cellBytes(canvas()->world());
    EXPECT_TRUE(dropIn(filesData({file("dots.png"), file("pile.gryt")}).get()));
    EXPECT_EQ(worldSize(), QSize(240, 260));
    EXPECT_NE(cellBytes(canvas()->world()), before);

    EXPECT_TRUE(dropIn(filesData({file("pile.gryt"), file("dots.png")}).get()));
    EXPECT_EQ(worldSize(), QSize(64, 48));
    EXPECT_EQ(Form1->getFilePath(), file("pile.gryt"));
}

TEST_F(DropTest, AnythingElseIsRefusedAndChangesNothing) {
    writePicture(file("dots.png"));
    ASSERT_NO_FATAL_FAILURE(writeFile(file("notes.txt"), "Grains fall down.\n"));
    ASSERT_NO_FATAL_FAILURE(startPaused());
    const std::vector<uint8_t> before = cellBytes(canvas()->world());
    const struct {
        const char* name;
        QList<QUrl> urls;
    } cases[] = {
        {"text file", {QUrl::fromLocalFile(file("notes.txt"))}},
        {"text file first",
         {QUrl::fromLocalFile(file("notes.txt")), QUrl::fromLocalFile(file("dots.png"))}},
        {"missing file", {QUrl::fromLocalFile(file("gone.png"))}},
        {"folder", {QUrl::fromLocalFile(programDir())}},
        {"not a local file", {QUrl("https://example.org/dots.png")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData data;
        data.setUrls(c.urls);
        EXPECT_FALSE(dragIn(&data).first);
        EXPECT_FALSE(dropIn(&data));
    }
    EXPECT_EQ(cellBytes(canvas()->world()), before);
    EXPECT_FALSE(Form1->worldMenu->Undo1->isEnabled());
    EXPECT_TRUE(messages.empty());
}

// File names are bytes: a file whose name is no UTF-8 drops as any other, and Save then writes
// the world back under that very name.
TEST_F(DropTest, ANameThatIsNoUtf8NamesTheFileDropped) {
    writeWorld(file("pile.gryt"), 64, 48);
    writePicture(file("dots.png"));
    ASSERT_NO_FATAL_FAILURE(startPaused());
    const std::string folder = platform::localPath(programDir());
    for (const std::string name : {"r\xe9", "\xff\xfe", "cut\xc3", "caf\xc3\xa9"}) {
        SCOPED_TRACE(name);
        const std::string world = folder + "/" + name + ".gryt";
        const std::string picture = folder + "/" + name + ".png";
        std::filesystem::copy_file(platform::localPath(file("pile.gryt")), world);
        std::filesystem::copy_file(platform::localPath(file("dots.png")), picture);

        EXPECT_TRUE(dropIn(offeredFile(world).get()));
        EXPECT_EQ(worldSize(), QSize(64, 48));
        EXPECT_EQ(platform::localPath(Form1->getFilePath()), world);
        const std::vector<uint8_t> opened = cellBytes(canvas()->world());
        EXPECT_TRUE(dropIn(offeredFile(picture).get()));
        EXPECT_NE(cellBytes(canvas()->world()), opened) << "the picture is laid on the world";

        const std::vector<uint8_t> before = readFileBytes(world);
        Form1->Save1->trigger();
        EXPECT_NE(readFileBytes(world), before);
        EXPECT_TRUE(messages.empty());
    }
}
