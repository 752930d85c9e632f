#pragma once
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

/// Tells the user in the window of a trouble in keeping copies of the world (recovery copies,
/// previous versions: a folder full or not writable), without stopping the world: a box that
/// is not modal, shown by tell and updated while it is still open. The caller decides how often
/// to tell (once until a copy is written again, see Autosaver). While messages go to standard
/// error (a close by signal), the caller's line there is all.
class RecoveryNotice : public QObject {
    Q_OBJECT
  public:
    /// text: the box's main text, such as "Cannot keep a recovery copy". window: its parent.
    RecoveryNotice(const QString& text, QWidget* window);

    /// Shows the box with reason under the text.
    void tell(const QString& reason);

    /// The box once shown; null before (for tests).
    QMessageBox* box() const { return shown; }

  private:
    QString text;
    QWidget* window;
    QPointer<QMessageBox> shown; // owned by the window
};
