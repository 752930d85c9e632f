#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace platform {

/// A modal message box with one OK button. detail, when given, is shown under the main text
/// (the file's name and the system's reason, say). While messages go to standard error, they
/// are written there instead; while a test hook is set, only the hook runs.
void showMessage(QWidget* parent, const QString& caption, const QString& text,
                 const QString& detail = QString());

/// Tells of a problem with a file, in the one layout every such message has: text ("Cannot
/// save", say) as the main text, and under it the file in the system's form, then the reason
/// on a line of its own. The caption is the program's name.
void showFileProblem(QWidget* parent, const QString& text, const QString& path,
                     const QString& reason);

/// Sends every later message to standard error instead of a box, and answers the boxes
/// already shown (their text goes to standard error too): when the program ends because it
/// was asked to from outside, nobody may be there to answer a box, and a box would keep the
/// session from ending.
void setMessagesToStandardError(bool on);
bool messagesGoToStandardError();

/// Routes showMessage to hook instead of a box, so that tests never block; nullptr restores.
void setMessageHookForTests(
    std::function<void(const QString& caption, const QString& text, const QString& detail)> hook);

} // namespace platform
