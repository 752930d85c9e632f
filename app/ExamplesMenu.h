#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QMenu;

/// Help › Example worlds: a submenu with one item per world file (*.gryt) in the examples
/// folder, named by the title the world carries (its file name without the extension when it
/// has none or cannot be read) and listed in the order of the files' names; choosing one calls
/// open with the file's path. The folder is read once, when the menu is made; without a
/// folder, or with no world in it, the submenu is there but disabled.
///
/// The window opens an example as File › Open opens a world, but untitled: an example is the
/// program's own file, maybe in a folder nobody may write, so the world's automatic saves
/// and Save go where they go for a new world, never back into the example.
class ExamplesMenu : public QObject {
    Q_OBJECT
  public:
    /// Appends the submenu to parent.
    ExamplesMenu(QMenu* parent, const QString& folder, std::function<void(const QString&)> open);

    QMenu* Examples1 = nullptr;
};
