#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace platform {

/// A modal message box with one OK button. detail, when given, is shown under the main text
/// (the file's name and the system's reason, say). While a test hook is set, only the hook runs.
void showMessage(QWidget* parent, const QString& caption, const QString& text,
                 const QString& detail = QString());

/// Routes showMessage to hook instead of a box, so that tests never block; nullptr restores.
void setMessageHookForTests(
    std::function<void(const QString& caption, const QString& text, const QString& detail)> hook);

} // namespace platform
