#pragma once
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>

class DrawMenu;
class QAction;
class QFileDialog;
class QMainWindow;
class TGrytCanvas;
struct Region;

/// The region commands of the Draw menu, below its tools: Select all, Copy region, Cut
/// region, Delete region, Paste region, Paste from file... and, for the region in hand, Turn
/// region (R), Mirror left to right (H) and Mirror top to bottom (V).
///
/// The canvas's RegionTool keeps the selection and the region in hand; this routes the menu
/// to it and to the clipboard (RegionClipboard). Copy, Cut and Delete need a selection, the
/// turns and mirrors a region in hand: otherwise they are disabled. While a region is in
/// hand, R turns it, so the Rectangle tool gives up its key until the hand is empty.
class RegionMenu : public QObject {
    Q_OBJECT
  public:
    /// startFolder: where Paste from file's dialog opens.
    RegionMenu(QMainWindow* window, TGrytCanvas* canvas, DrawMenu* drawMenu,
               std::function<QString()> startFolder);

    QAction* SelectAll1 = nullptr;
    QAction* CopyRegion1 = nullptr;
    QAction* CutRegion1 = nullptr;
    QAction* DeleteRegion1 = nullptr;
    QAction* PasteRegion1 = nullptr;
    QAction* PasteFromFile1 = nullptr;
    QAction* TurnRegion1 = nullptr;
    QAction* MirrorLeftRight1 = nullptr;
    QAction* MirrorTopBottom1 = nullptr;

  private slots:
    void SelectAll1Click();
    void CopyRegion1Click();
    void CutRegion1Click();
    void DeleteRegion1Click();
    void PasteRegion1Click();
    void PasteFromFile1Click();
    void TurnRegion1Click();
    void MirrorLeftRight1Click();
    void MirrorTopBottom1Click();

  private:
    /// Enables what the selection and the hand allow, and gives R to the turn while a region
    /// is in hand.
    void showState();
    /// Puts a region on the clipboard with its picture at the canvas's zoom; says failure
    /// when it cannot.
    void putOnClipboard(const Region& region, const QString& failure);
    void tell(const QString& text, const QString& detail = QString());

    QMainWindow* window;
    TGrytCanvas* canvas;
    DrawMenu* drawMenu;
    std::function<QString()> startFolder;
    QFileDialog* PasteDialog = nullptr; // made at first use
    QKeySequence rectangleKey;          // the Rectangle tool's, lent to Turn region
};
