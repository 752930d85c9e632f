#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace platform {

/// A modal message box with one OK button. While a test hook is set, only the hook runs.
void showMessage(QWidget* parent, const QString& caption, const QString& text);

/// Routes showMessage to hook instead of a box, so that tests never block; nullptr restores.
void setMessageHookForTests(std::function<void(const QString& caption, const QString& text)> hook);

} // namespace platform
