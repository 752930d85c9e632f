#pragma once
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

class QWidget;
class TGrytCanvas;

/// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

/// Runs the program's windows in a temporary program folder, with message boxes and the
/// document opener routed to lists instead of the screen.
///
/// The program folder is <temp>/gryt, and XDG_CONFIG_HOME and XDG_DATA_HOME are both <temp>,
/// so the per-user Gryt4.ini and Default.gryt are file("Gryt4.ini") and file("Default.gryt")
/// in either mode (beside the program when portable, the user's folders otherwise).
/// XDG_STATE_HOME is <temp>/state, so that no recovery copy of the user's is ever offered. Tests of
/// the two modes themselves set the variables apart (see UserFiles_test.cpp).
class AppTest : public ::testing::Test {
  protected:
    AppTest();
    ~AppTest() override;

    /// createWindows in the temporary folder with the given command-line arguments.
    void start(const QStringList& arguments = {});
    /// start, then shows the main window and waits until it has painted.
    void startShown(const QStringList& arguments = {});
    /// Closes the main window (its close handler runs) and destroys every window.
    void closeAndQuit();
    /// Destroys every window without closing the main window first.
    void quit();

    QString programDir() const { return QString::fromStdString(dir.path()) + "/gryt"; }
    QString file(const QString& name) const { return programDir() + "/" + name; }
    TGrytCanvas* canvas() const;
    QSize worldSize() const;
    /// The area below the menu bar as laid out on screen, once the layout has settled.
    QSize shownClientSize() const;
    /// The title bar text expected for fileName at the canvas's current step rate.
    QString titleWithRate(const QString& fileName = QString()) const;

    /// Writes a world of about w x h cells with the starting scene to path, through the
    /// program's own canvas, and leaves the running world as it was before.
    void writeWorld(const QString& path, int width, int height);

    TempDir dir;
    ScopedEnv configHome{"XDG_CONFIG_HOME", dir.path()};
    ScopedEnv dataHome{"XDG_DATA_HOME", dir.path()};
    ScopedEnv stateHome{"XDG_STATE_HOME", dir.path() + "/state"};
    std::vector<std::pair<QString, QString>> messages; // caption, text
    QStringList messageDetails;                        // the detail text of each message
    QStringList openedDocuments;
};

/// Runs trigger(); once a modal dialog is up, hands it to handle, which must close it. Returns
/// whether a modal dialog showed at all.
bool withModal(const std::function<void(QWidget*)>& handle, const std::function<void()>& trigger);

/// Modal handlers: choose a file in a file dialog and accept it; cancel any dialog.
std::function<void(QWidget*)> chooseFile(const QString& path);
void cancelDialog(QWidget* dialog);

/// Processes events until pred holds or the time is up; returns pred().
bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 3000);

/// The cell bytes of the world shown by the canvas.
std::vector<uint8_t> cellBytes(const TGrytCanvas* canvas);
