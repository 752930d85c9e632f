#pragma once
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class Autosaver;

/// Tells the user in the window that recovery copies cannot be written (the folder full or not
/// writable), without stopping the world: a box that is not modal, shown when the autosaver
/// reports a trouble (once until a copy is written again, see Autosaver) and updated while it
/// is still open. While messages go to standard error (a close by signal), the autosaver's line
/// there is all.
class RecoveryNotice : public QObject {
    Q_OBJECT
  public:
    /// window: the box's parent.
    RecoveryNotice(Autosaver& autosaver, QWidget* window);

    /// The box once shown; null before (for tests).
    QMessageBox* box() const { return shown; }

  private:
    void tell(const QString& reason);

    QWidget* window;
    QPointer<QMessageBox> shown; // owned by the window
};
