#pragma once
#include "tests/support/CellBytes.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include <QByteArray>
#include <QEvent>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

class TGrytCanvas;

/// Runs the program's windows in a temporary program folder with private per-user folders,
/// with message boxes and the document opener routed to lists instead of the screen. A test
/// starts the program itself (start), so that it can lay out files first.
///
/// The program folder is <temp>/gryt, and XDG_CONFIG_HOME and XDG_DATA_HOME are both <temp>,
/// so the per-user Gryt4.ini and Default.gryt are file("Gryt4.ini") and file("Default.gryt")
/// in either mode (beside the program when portable, the user's folders otherwise).
/// XDG_STATE_HOME is <temp>/state, so that no recovery copy of the user's is ever offered. Tests of
/// the two modes themselves set the variables apart (see UserFiles_test.cpp).
class ProgramTest : public ::testing::Test, protected MessageCatcher {
  protected:
    ProgramTest();
    ~ProgramTest() override;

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
    /// XDG_STATE_HOME, and the per-user recovery folder in it.
    QString stateFolder() const { return QString::fromStdString(dir.path()) + "/state"; }
    QString recoveryFolder() const { return stateFolder() + "/gryt/recovery"; }
    TGrytCanvas* canvas() const;
    QSize worldSize() const;
    /// The area below the menu bar as laid out on screen, once the layout has settled.
    QSize shownClientSize() const;
    /// The title bar text expected for fileName at the canvas's current step rate.
    QString titleWithRate(const QString& fileName = QString()) const;

    /// Writes a world of about w x h cells with the starting scene to path, through the
    /// program's own canvas, and leaves the running world as it was before. A world that the
    /// program itself wrote also holds its extra text (the grain kind choice, for one).
    void writeWorld(const QString& path, int width, int height,
                    const QString& extraInfo = QString());
    /// The running world as a world file holds it: cells, grains, hole cycle and all the rest.
    QByteArray worldBytes();

    /// Types key k, with mods, into the main window.
    static void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier);
    /// Sends the canvas a mouse event at a point in its own pixels (see sendMouse).
    static void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                      Qt::KeyboardModifiers mods = Qt::NoModifier);
    /// A stroke on the canvas: pressed at from, one move to to, released there.
    static void stroke(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);

    /// What a close asked for by a signal did.
    struct SignalClose {
        bool closed = false; // the main window closed before the time was up
        std::string err;     // what went to standard error meanwhile
    };
    /// Closes the main window as a quit signal (SIGTERM) does, and waits for the close. Message
    /// boxes show again afterwards.
    SignalClose closeBySignal();

    TempDir dir;
    ScopedEnv configHome{"XDG_CONFIG_HOME", dir.path()};
    ScopedEnv dataHome{"XDG_DATA_HOME", dir.path()};
    ScopedEnv stateHome{"XDG_STATE_HOME", dir.path() + "/state"};
    QStringList openedDocuments;
};
