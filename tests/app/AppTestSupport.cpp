/*
 * Fixture for tests of the whole application. The constructor sends messages and opened documents
 * into lists the test can inspect, so nothing blocks or leaves the process, and the destructor
 * shuts the windows down before removing those hooks. The other methods start and stop the windows
 * and read the canvas. Free helpers answer modal dialogs while the code under test waits in them
 * (withModal with chooseFile or cancelDialog), wait for a condition, and copy the world's cells.
 */
#include "tests/app/AppTestSupport.h"
#include "app/Application.h"
#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "platform/MessageBox.h"
#include "platform/OpenDocument.h"
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

AppTest::AppTest() {
    // The program folder must exist before createWindows uses it.
    QDir().mkpath(programDir());
    platform::setMessageHookForTests(
        [this](const QString& caption, const QString& text, const QString& detail) {
            // messages and messageDetails grow together, so index i in each belongs to the same
            // message.
            messages.emplace_back(caption, text);
            messageDetails.append(detail);
        });
    platform::setOpenDocumentHookForTests(
        [this](const QString& path) { openedDocuments.append(path); });
}

AppTest::~AppTest() {
    // Windows are torn down while the hooks are still set, so messages raised on close are still
    // caught.
    quit();
    platform::setMessagesToStandardError(false); // a test may have closed as on a signal
    platform::setMessageHookForTests(nullptr);
    platform::setOpenDocumentHookForTests(nullptr);
}

void AppTest::start(const QStringList& arguments) {
    createWindows(programDir(), arguments);
}

void AppTest::startShown(const QStringList& arguments) {
    start(arguments);
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    // Waits for a first paint, so tests start with a canvas that has been laid out and drawn.
    ASSERT_TRUE(waitUntil([this] { return canvas()->getPaintCount() > 0; }));
}

void AppTest::closeAndQuit() {
    if (Form1) Form1->close();
    quit();
}

void AppTest::quit() {
    destroyWindows();
}

TGrytCanvas* AppTest::canvas() const {
    return Form1->GrytCanvas1;
}

QSize AppTest::worldSize() const {
    return QSize(canvas()->getInnerWidth(), canvas()->getInnerHeight());
}

QSize AppTest::shownClientSize() const {
    // Runs pending events so that a resize already asked for has reached the client area.
    QApplication::processEvents();
    return Form1->clientArea->size();
}

QString AppTest::titleWithRate(const QString& fileName) const {
    return QString("Gryt FPS:%1 %2").arg(canvas()->getFPS()).arg(fileName);
}

void AppTest::writeWorld(const QString& path, int width, int height) {
    // A second canvas, so that the running world stays as it is.
    TGrytCanvas other;
    other.resize(width, height);
    other.setInnerWidth(width);
    other.setInnerHeight(height);
    // Both inner sizes are set before init, which builds the world at that size.
    other.init();
    ASSERT_TRUE(other.save(path)) << path.toStdString();
}

// The timer can only fire while trigger runs a nested event loop, such as a modal exec. It checks
// every 5 ms and hands the first modal widget it finds to handle, once only. The result is false
// when no modal widget appeared during trigger.
bool withModal(const std::function<void(QWidget*)>& handle, const std::function<void()>& trigger) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (seen) return;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            seen = true;
            handle(modal);
        }
    });
    poll.start();
    trigger();
    poll.stop();
    return seen;
}

std::function<void(QWidget*)> chooseFile(const QString& path) {
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // Typed as a user would: selectFile ignores a name that the current filter hides.
        auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nameEdit, nullptr);
        nameEdit->setText(path);
        // Calling through a QDialog pointer reaches QFileDialog's override virtually.
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, which is protected
        // A dialog still visible did not take the name; rejecting it lets trigger return instead
        // of hanging.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the file dialog did not take " << path.toStdString();
            dialog->reject();
        }
    };
}

void cancelDialog(QWidget* dialog) {
    qobject_cast<QDialog*>(dialog)->reject();
}

bool waitUntil(const std::function<bool()>& pred, int timeoutMs) {
    return QTest::qWaitFor(pred, timeoutMs);
}

std::vector<uint8_t> cellBytes(const TGrytCanvas* canvas) {
    const GrytAdmin& world = canvas->world();
    const uint8_t* cells = world.getCells();
    if (!cells) return {};
    // Copies width times height bytes, multiplied in size_t; a world with no cells gives an empty
    // vector.
    return {cells, cells + static_cast<size_t>(world.getWidth()) * world.getHeight()};
}
