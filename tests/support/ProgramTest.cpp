/*
 * Runs the fixture's lifecycle: the constructor makes the program folder and routes document opens
 * into openedDocuments, start builds the windows there, and the destructor tears them down and
 * clears the routing. The canvas, key and mouse helpers all go through Form1, so they need a start
 * that succeeded. writeWorld saves through a canvas of its own, and closeBySignal raises SIGTERM
 * once quit signals are wired to the main window.
 */
#include "tests/support/ProgramTest.h"
#include "app/Application.h"
#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "platform/MessageBox.h"
#include "platform/OpenDocument.h"
#include "platform/QuitSignals.h"
#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QTest>
#include <csignal>

ProgramTest::ProgramTest() {
    // mkpath also makes missing parents, so the folder exists before a test lays out files in it
    // or starts the program.
    QDir().mkpath(programDir());
    platform::setOpenDocumentHookForTests(
        [this](const QString& path) { openedDocuments.append(path); });
}

ProgramTest::~ProgramTest() {
    quit();
    platform::setMessagesToStandardError(false); // a test may have closed as on a signal
    // The hook's lambda captures this, so it is cleared before the fixture goes.
    platform::setOpenDocumentHookForTests(nullptr);
}

void ProgramTest::start(const QStringList& arguments) {
    createWindows(programDir(), arguments);
    ASSERT_NE(Form1, nullptr);
}

void ProgramTest::startShown(const QStringList& arguments) {
    start(arguments);
    ASSERT_NO_FATAL_FAILURE(showWindow(Form1));
    ASSERT_TRUE(waitUntil([this] { return canvas()->getPaintCount() > 0; }));
}

void ProgramTest::closeAndQuit() {
    // Form1 may be null when start failed; close lets the main window's close handler run before
    // destroyWindows removes everything.
    if (Form1) Form1->close();
    quit();
}

void ProgramTest::quit() {
    destroyWindows();
}

TGrytCanvas* ProgramTest::canvas() const {
    return Form1->GrytCanvas1;
}

QSize ProgramTest::worldSize() const {
    return QSize(canvas()->getInnerWidth(), canvas()->getInnerHeight());
}

QSize ProgramTest::shownClientSize() const {
    // Handles pending layout events first, so the size read is the settled one.
    QApplication::processEvents();
    return Form1->clientArea->size();
}

QString ProgramTest::titleWithRate(const QString& fileName) const {
    // For example rate 30 and "a.gryt" give "Gryt FPS:30 a.gryt"; with no file name the text ends
    // in a space.
    return QString("Gryt FPS:%1 %2").arg(canvas()->getFPS()).arg(fileName);
}

void ProgramTest::writeWorld(const QString& path, int width, int height, const QString& extraInfo) {
    // A second canvas, so that the running world stays as it is.
    TGrytCanvas other;
    other.resize(width, height);
    other.setInnerWidth(width);
    other.setInnerHeight(height);
    other.init();
    if (!extraInfo.isEmpty()) other.setExtraInfo(extraInfo);
    ASSERT_TRUE(other.save(path)) << path.toStdString();
}

QByteArray ProgramTest::worldBytes() {
    const QString path = file("snapshot.gryt");
    // EXPECT, not ASSERT: a failed save still goes on to read the file, which then gives an older
    // snapshot or no bytes.
    EXPECT_TRUE(canvas()->save(path));
    return readFile(path);
}

void ProgramTest::key(int k, Qt::KeyboardModifiers mods) {
    QTest::keyClick(Form1, static_cast<Qt::Key>(k), mods);
}

void ProgramTest::mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                        Qt::KeyboardModifiers mods) {
    sendMouse(Form1->GrytCanvas1, type, at, button, held, mods);
}

void ProgramTest::stroke(QPoint from, QPoint to, Qt::MouseButton button) {
    mouse(QEvent::MouseButtonPress, from, button, button);
    mouse(QEvent::MouseMove, to, Qt::NoButton, button);
    mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

ProgramTest::SignalClose ProgramTest::closeBySignal() {
    platform::closeOnQuitSignals(Form1);
    bool closed = false;
    const QMetaObject::Connection watch =
        QObject::connect(Form1, &TForm1::formClosed, [&] { closed = true; });
    // Capture starts before the raise, so whatever the handling writes lands in err.
    testing::internal::CaptureStderr();
    std::raise(SIGTERM);
    SignalClose result;
    result.closed = waitUntil([&] { return closed; });
    result.err = testing::internal::GetCapturedStderr();
    // The lambda refers to the local closed, so it is disconnected before that goes out of scope.
    QObject::disconnect(watch);
    platform::setMessagesToStandardError(false);
    return result;
}
