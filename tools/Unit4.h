#pragma once
#include "tools/ToolPicker.h"
#include <QWidget>

class QButtonGroup;
class QColorDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;

/// MIME type of the drag that starts on the bare surface of the drawing tool window. The main
/// window accepts it over its own client area and ignores the drop; the drag's source() is
/// the drawing tool window itself.
inline constexpr char kToolWindowDragMime[] = "application/x-gryt-tool-window";

/// The drawing tool window "Drawing": chooses what a pointer stroke on the canvas paints
/// (walls, background or grains), with which colour slot, and the pen and eraser widths.
class TfrmTool : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmTool(QWidget* parent = nullptr);

    /// Writes the mode into the canvas, redraws the picker and reloads the width fields.
    void refreshView();
    /// The selected picker cell 0..15 (0 or 1 in grain mode).
    int getSelectedCell() const { return selectedCell; }

    // Controls, named as on the form.
    QWidget* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // "Wall"
    QToolButton* SpeedButton2 = nullptr; // "BG"
    QToolButton* SpeedButton3 = nullptr; // "Gryt"
    QButtonGroup* modeGroup = nullptr;
    TToolPicker* Image1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr; // pen width
    QLineEdit* Edit2 = nullptr; // eraser width
    QScrollBar* ScrollBar1 = nullptr;
    QScrollBar* ScrollBar2 = nullptr;
    QColorDialog* ColorDialog1 = nullptr;

  private slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1DblClick();
    void Edit1Change();
    void Edit2Change();
    void ScrollBar1Scroll(int action);
    void ScrollBar2Scroll(int action);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QColor cellColor(int i) const;
    void setCellColor(int i, const QColor& color);
    void drawPicker();

    int selectedCell = 1;
    QPoint dragStart;
    bool dragArmed = false; // a press on the bare surface that may become a drag
};

extern TfrmTool* frmTool;
