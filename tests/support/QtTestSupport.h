#pragma once
#include <QByteArray>
#include <QEvent>
#include <QPoint>
#include <QString>
#include <functional>
#include <ostream>

class QWidget;

/// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

/// Processes events until pred holds or the time is up; returns pred().
bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 5000);

/// Shows a window and waits until it is on the (offscreen) screen.
void showWindow(QWidget* window);

/// Sends w a mouse event at pos, in w's own pixels, straight to w (no window system between):
/// button is the one that changed, held the ones down after the event.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier);

/// Runs trigger(); once a modal dialog is up, hands it to handle, which must close it. Returns
/// whether a modal dialog showed at all.
bool withModal(const std::function<void(QWidget*)>& handle, const std::function<void()>& trigger);

/// Modal handlers: choose a file in a file dialog and accept it; cancel any dialog.
std::function<void(QWidget*)> chooseFile(const QString& path);
void cancelDialog(QWidget* dialog);

/// The whole file, or nothing when it cannot be read.
QByteArray readFile(const QString& path);
/// Makes path a file that holds bytes; a file that cannot be opened fails the test (call it
/// with ASSERT_NO_FATAL_FAILURE where the test cannot go on without it).
void writeFile(const QString& path, const QByteArray& bytes);
