#include "tests/support/ProgramTest.h"
#include "app/Application.h"
#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "platform/MessageBox.h"
#include "platform/OpenDocument.h"
#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QTest>

ProgramTest::ProgramTest() {
    QDir().mkpath(programDir());
    platform::setOpenDocumentHookForTests(
        [this](const QString& path) { openedDocuments.append(path); });
}

ProgramTest::~ProgramTest() {
    quit();
    platform::setMessagesToStandardError(false); // a test may have closed as on a signal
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
    QApplication::processEvents();
    return Form1->clientArea->size();
}

QString ProgramTest::titleWithRate(const QString& fileName) const {
    return QString("Gryt FPS:%1 %2").arg(canvas()->getFPS()).arg(fileName);
}

void ProgramTest::writeWorld(const QString& path, int width, int height) {
    // A second canvas, so that the running world stays as it is.
    TGrytCanvas other;
    other.resize(width, height);
    other.setInnerWidth(width);
    other.setInnerHeight(height);
    other.init();
    ASSERT_TRUE(other.save(path)) << path.toStdString();
}
