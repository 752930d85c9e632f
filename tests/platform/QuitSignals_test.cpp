#include "platform/QuitSignals.h"
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace {

class CloseCounter : public QWidget {
  public:
    int closes = 0;

  protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        event->accept();
    }
};

TEST(QuitSignals, TerminationClosesTheWindowLikeTheUser) {
    int argc = 1;
    char name[] = "quit_signals_test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    CloseCounter window;
    window.show();
    platform::closeOnQuitSignals(&window);

    std::raise(SIGTERM); // would end the process here without the handler
    QElapsedTimer clock;
    clock.start();
    while (window.closes == 0 && clock.elapsed() < 5000)
        QApplication::processEvents();
    EXPECT_EQ(window.closes, 1);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
