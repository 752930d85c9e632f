#include "platform/MessageBox.h"
#include "platform/QuitSignals.h"
#include "tests/support/QtTestSupport.h"
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace {

class CloseCounter : public QWidget {
  public:
    int closes = 0;
    QString message; // shown from the close handler when set

  protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        if (!message.isEmpty()) platform::showMessage(this, "Gryt", message, "detail");
        event->accept();
    }
};

int argc = 1;
char name[] = "quit_signals_test";
char* argv[] = {name, nullptr};

void waitForClose(const CloseCounter& window) {
    waitUntil([&] { return window.closes != 0; });
}

TEST(QuitSignals, TerminationClosesTheWindowLikeTheUser) {
    QApplication app(argc, argv);
    CloseCounter window;
    window.show();
    platform::closeOnQuitSignals(&window);

    std::raise(SIGTERM); // would end the process here without the handler
    waitForClose(window);
    EXPECT_EQ(window.closes, 1);
    EXPECT_FALSE(window.isVisible());
}

// Nobody may be there to answer a box when the session ends: it would wait for ever.
TEST(QuitSignals, MessagesOfASignalledCloseGoToStandardErrorNotToBoxes) {
    QApplication app(argc, argv);
    CloseCounter window;
    window.message = "Cannot save";
    window.show();
    platform::closeOnQuitSignals(&window);
    int boxes = 0;
    QTimer answer; // answers a box that should not be there, so that the test ends
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->accept();
        }
    });
    answer.start(500);

    testing::internal::CaptureStderr();
    std::raise(SIGHUP);
    waitForClose(window);
    const std::string err = testing::internal::GetCapturedStderr();
    platform::setMessagesToStandardError(false);
    EXPECT_EQ(window.closes, 1);
    EXPECT_EQ(boxes, 0);
    EXPECT_NE(err.find("Gryt: Cannot save (detail)"), std::string::npos) << err;
}

// The user closed, a failure box came up, nobody answered it, and then the session ends.
TEST(QuitSignals, ASignalAnswersABoxLeftOpenByTheUsersClose) {
    QApplication app(argc, argv);
    CloseCounter window;
    window.message = "Cannot save";
    window.show();
    platform::closeOnQuitSignals(&window);
    bool signalled = false;
    int answeredByTest = 0;
    QElapsedTimer clock;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (!signalled) {
            signalled = true;
            clock.start();
            std::raise(SIGTERM);
        } else if (clock.elapsed() > 3000) {
            ++answeredByTest; // so that the test ends
            box->accept();
        }
    });
    poll.start(20);

    testing::internal::CaptureStderr();
    QTimer::singleShot(0, &window, [&] { window.close(); }); // the user's close
    waitUntil([&] { return !window.isVisible(); }, 10000);
    QApplication::processEvents();
    const std::string err = testing::internal::GetCapturedStderr();
    platform::setMessagesToStandardError(false);
    EXPECT_TRUE(signalled);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(answeredByTest, 0);
    EXPECT_NE(err.find("Gryt: Cannot save (detail)"), std::string::npos) << err;
}

TEST(QuitSignalsDeathTest, ASecondSignalWhileTheFirstIsStuckEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QApplication app(argc, argv);
            CloseCounter window;
            platform::closeOnQuitSignals(&window);
            std::raise(SIGTERM); // no event loop runs to handle it
            std::raise(SIGTERM);
            std::exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
}

} // namespace
