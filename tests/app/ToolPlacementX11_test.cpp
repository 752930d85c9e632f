// Tool-window placement under a real X server and window manager (Xvfb and openbox), where a
// window's frame is known only once the window manager has framed it. Skipped when either
// program is missing.
#include "app/FramePlacer.h"
#include "app/ToolWindows.h"
#include "app/Unit1.h"
#include "tests/support/ProgramTest.h"
#include "tools/Grytset.h"
#include "tools/Setting.h"
#include "tools/Unit4.h"
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <ostream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// Readable points in failure messages.
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}

namespace {

// Why the tests cannot run here; empty when Xvfb and openbox are up.
std::string skipReason = "not started";

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        if (access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

pid_t spawn(const std::vector<std::string>& args, const posix_spawn_file_actions_t* actions) {
    std::vector<std::string> store = args;
    std::vector<char*> argv;
    for (std::string& a : store)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

// An X server on a free display with openbox managing it, for the life of this object.
class XSession {
  public:
    XSession() {
        // A window manager's timing on a loaded machine can outrun the test's waits, so this
        // check runs only when asked for (GRYT_X11_TESTS=1), never as part of a plain build.
        if (!std::getenv("GRYT_X11_TESTS")) {
            skipReason = "set GRYT_X11_TESTS=1 to run the X11 checks";
            return;
        }
        if (!onPath("Xvfb") || !onPath("openbox")) {
            skipReason = "Xvfb or openbox is not installed";
            return;
        }
        // Xvfb picks a free display and writes its number to the pipe once it accepts clients.
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        server = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                        "1280x1024x24", "-nolisten", "tcp"},
                       &actions);
        close(fds[1]);
        std::string number;
        char c;
        while (server > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (server <= 0 || number.empty()) {
            skipReason = "Xvfb did not start";
            posix_spawn_file_actions_destroy(&actions);
            return;
        }
        display = ":" + number;
        setenv("DISPLAY", display.c_str(), 1);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        manager = spawn({"openbox"}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        if (manager <= 0) {
            skipReason = "openbox did not start";
            return;
        }
        skipReason.clear();
    }
    ~XSession() {
        for (pid_t pid : {manager, server}) {
            if (pid <= 0) continue;
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

  private:
    pid_t server = -1, manager = -1;
    std::string display;
};

// Processes events until the window manager has framed window and left it in place for a
// moment; the frame, or nothing when that did not happen in time.
std::optional<QRect> settledFrame(const QWidget* window) {
    std::optional<QRect> last;
    int stableFor = 0;
    for (int waited = 0; waited < 10000; waited += 50) {
        QTest::qWait(50);
        const QMargins margins = FramePlacer::frameMargins(window);
        std::optional<QRect> frame;
        if (!margins.isNull()) frame = window->geometry().marginsAdded(margins);
        stableFor = frame && frame == last ? stableFor + 50 : 0;
        last = frame;
        if (stableFor >= 300) return frame;
    }
    return std::nullopt;
}

using ToolPlacementX11 = ProgramTest;

TEST_F(ToolPlacementX11, FirstAndSecondOpeningsLandBesideTheMainWindowsFrame) {
    if (!skipReason.empty()) GTEST_SKIP() << skipReason;
    ASSERT_NO_FATAL_FAILURE(startShown());
    const QRect screen = Form1->screen()->geometry();
    const int screenRight = screen.right() + 1;

    // Mid-screen, then near the top right, where the settings window has no room above and
    // the grain kinds none on the right, then at the left edge, where the drawing tool has
    // none on the left: those go to the other side.
    for (const QPoint mainAt : {QPoint(500, 450), QPoint(screenRight - 260, 40), QPoint(0, 300)}) {
        Form1->move(mainAt);
        const std::optional<QRect> main = settledFrame(Form1);
        ASSERT_TRUE(main) << "the window manager did not frame the main window";
        SCOPED_TRACE("main window frame at " + std::to_string(main->x()) + ", " +
                     std::to_string(main->y()));

        using Expected = QPoint (*)(const QRect& main, const QSize& frame, const QRect& screen);
        const struct {
            QAction* item;
            QWidget* window;
            Expected expected;
        } cases[] = {
            {Form1->N8, frmTool, toolWindows::drawingToolPlace},
            {Form1->N7, frmGrytSetting, toolWindows::grytSettingPlace},
            {Form1->N9, frmSetting, toolWindows::settingPlace},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.window->windowTitle().toStdString());
            for (int opening = 1; opening <= 2; ++opening) {
                SCOPED_TRACE("opening " + std::to_string(opening));
                c.item->trigger();
                const std::optional<QRect> frame = settledFrame(c.window);
                ASSERT_TRUE(frame) << "the window manager did not frame the window";
                EXPECT_GT(c.window->geometry().top(), frame->top()); // it has a title bar
                EXPECT_EQ(frame->topLeft(), c.expected(*main, frame->size(), screen));
                c.window->close();
                ASSERT_TRUE(waitUntil([&] { return !c.window->isVisible(); }));
            }
        }
    }
}

} // namespace

// Listing the tests needs no X server; running them starts one, and Qt must use it.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::optional<XSession> session;
    if (!::testing::GTEST_FLAG(list_tests)) session.emplace();
    qputenv("QT_QPA_PLATFORM", skipReason.empty() ? "xcb" : "offscreen");
    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName("Gryt");
        if (skipReason.empty()) {
            // openbox takes a moment to start managing windows: wait until it frames one.
            QWidget probe;
            probe.resize(50, 50);
            probe.show();
            if (!settledFrame(&probe)) skipReason = "openbox did not frame a window in time";
        }
        result = RUN_ALL_TESTS();
    }
    return result;
}
