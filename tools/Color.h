#pragma once
#include "tools/ColorGrid.h"
#include <QWidget>

class QColorDialog;
class QPushButton;
class TColorMarker;

/// The precise colour window "Precise color setting": all 256 palette entries, each one
/// settable by dragging a colour onto it or through the colour chooser.
class TfrmColor : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmColor(QWidget* parent = nullptr);

    /// Redraws the whole grid from the canvas's palette.
    void refreshView();

    int getPickedIndex() const { return pickedIndex; }
    bool isDragging() const { return dragging; }

    TColorGrid* Image1 = nullptr;
    QPushButton* Button1 = nullptr; // "Close"
    QColorDialog* ColorDialog1 = nullptr;

  private slots:
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);
    void Image1MouseUp(Qt::MouseButton button, int x, int y);
    void Image1DblClick();
    void Button1Click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormKeyDown(QKeyEvent* event);
    void hideMarker();

    TColorMarker* marker = nullptr; // the drag marker, drawn over the whole window

    int pickedIndex = 0;
    QColor pickedColor;
    bool dragging = false;
    int markerX = -9999;
    int markerY = 0;
};

extern TfrmColor* frmColor;
