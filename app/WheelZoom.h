#pragma once
#include <QObject>
#include <QPointF>
#include <functional>

class QScrollArea;
class TGrytCanvas;

/// Ctrl + wheel over the world: each whole notch one zoom level in (forward) or out, keeping
/// the cell under the pointer where it is in the view as far as the scroll bars allow.
///
/// Takes the canvas's OnWheelZoom. The window keeps the zoom: level() tells the index in force
/// (0 to 3 for 1, 2, 4 and 8) and setZoom(factor) applies one, as the Zoom items do.
class WheelZoom : public QObject {
    Q_OBJECT
  public:
    WheelZoom(QScrollArea* area, TGrytCanvas* canvas, std::function<int()> level,
              std::function<void(int factor)> setZoom, QObject* parent);

    static constexpr int kLevels[4] = {1, 2, 4, 8};

    /// notches levels in (positive) or out, around canvas pixel at.
    void zoom(int notches, QPointF at);

  private:
    QScrollArea* area;
    TGrytCanvas* canvas;
    std::function<int()> level;
    std::function<void(int)> setZoom;
};
