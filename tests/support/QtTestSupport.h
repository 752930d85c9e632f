#pragma once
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

/// Runs trigger(); once a modal dialog is up, hands it to handle, which must close it. Returns
/// whether a modal dialog showed at all.
bool withModal(const std::function<void(QWidget*)>& handle, const std::function<void()>& trigger);

/// Modal handlers: choose a file in a file dialog and accept it; cancel any dialog.
std::function<void(QWidget*)> chooseFile(const QString& path);
void cancelDialog(QWidget* dialog);
