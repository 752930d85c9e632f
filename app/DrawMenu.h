#pragma once
#include <QObject>

class IniFile;
class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class TGrytCanvas;
enum class DrawTool;

/// The Draw menu: chooses the canvas's pointer tool (Freehand, Line, Rectangle, Filled
/// rectangle, Fill, see ShapeTool; Select, see RegionTool) and steps the pen and eraser sizes, all
/// with single keys that work while the main window is the active window.
///
/// Appends its menu to the window's menu bar when made, so the window makes it where the menu
/// belongs. Escape, while the window is active, drops a shape drag in progress, else the
/// region in hand, else the selection. The chosen
/// tool belongs to the program, not to the world: the window passes its settings file to
/// readSettings and writeSettings, where it is the key DrawTool of the section [Gryt]
/// (written only once a tool other than Freehand was chosen, or the key was there already,
/// so the file of someone who never uses the menu stays as it was). After a size key the
/// window refreshes the drawing tool's fields on penSizeChanged.
class DrawMenu : public QObject {
    Q_OBJECT
  public:
    DrawMenu(QMainWindow* window, TGrytCanvas* canvas);

    /// Chooses a tool as its item does.
    void chooseTool(DrawTool tool);

    void readSettings(const IniFile& ini);
    void writeSettings(IniFile& ini) const;

    QMenu* Draw1 = nullptr;
    QActionGroup* toolGroup = nullptr; // the six tools, exactly one checked
    QAction* Freehand1 = nullptr;
    QAction* Line1 = nullptr;
    QAction* Rectangle1 = nullptr;
    QAction* FilledRectangle1 = nullptr;
    QAction* Fill1 = nullptr;
    QAction* Select1 = nullptr;
    QAction* LargerPen1 = nullptr;
    QAction* SmallerPen1 = nullptr;
    QAction* CancelShape = nullptr; // Escape; on the window, not in the menu

  signals:
    /// The pen or the eraser size changed through a size key.
    void penSizeChanged();

  private slots:
    void toolGroupTriggered(QAction* item);
    void LargerPen1Click();
    void SmallerPen1Click();
    void CancelShapeClick();

  private:
    /// Checks the item of the canvas's tool.
    void showTool();
    /// Steps the eraser while the right or middle button is held on the canvas, else the pen.
    void stepSize(bool larger);

    TGrytCanvas* canvas;
    bool keyInFile = false; // the settings file had a DrawTool key
};
