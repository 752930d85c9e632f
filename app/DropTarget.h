#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QDragMoveEvent;
class QDropEvent;
class QMimeData;

/// Files dragged onto the main window from outside (a file manager): a world file opens, a
/// picture is laid on the world (Shift held at the drop: on its background), anything else is
/// refused, so that the pointer shows no drop is possible there. Of several files the first
/// is taken.
///
/// The window hands its drag and drop events here first; an event that carries no URLs (the
/// drawing tool's own drag) is left to the window. What a file is, is read from the file
/// itself (regular files only, never waiting on one): a name ending in ".gryt" or the magic
/// of a world file is a world, a format Qt's picture readers know is a picture. The drop
/// reads the file again, is taken as a copy (never a move: the file stays where it was) and
/// runs the command from the event loop once the drop has returned, so that a message box
/// does not hold the file manager's drag up. The commands are the window's: openWorld as
/// File › Open opens a chosen file, layPicture as the bitmap commands lay a chosen picture.
class DropTarget : public QObject {
    Q_OBJECT
  public:
    enum class Kind { World, Picture, Refused };

    DropTarget(QObject* parent, std::function<void(const QString& path)> openWorld,
               std::function<void(const QString& path, bool foreground)> layPicture);

    /// For the window's drag enter and drag move events. False when the event carries no URLs
    /// (the window decides); true when it does, and it has then been accepted or ignored.
    bool dragOver(QDragMoveEvent* event);
    /// For the window's drop event, in the same way.
    bool drop(QDropEvent* event);

    /// What the file at path is to a drop.
    static Kind kindOf(const QString& path);

  private:
    /// The first dragged file's path; empty when it is no local file.
    static QString firstFile(const QMimeData* data);
    /// The kind of the first dragged file, read once per drag.
    Kind kindOfDragged(const QMimeData* data, bool fresh);

    std::function<void(const QString&)> openWorld;
    std::function<void(const QString&, bool)> layPicture;
    QString draggedPath; // the file kindOfDragged read last, and what it was
    Kind draggedKind = Kind::Refused;
};
