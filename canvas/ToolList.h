#pragma once
#include "canvas/CanvasTool.h"
#include <QPoint>
#include <Qt>
#include <initializer_list>
#include <vector>

class QPainter;
class QRect;

/// The canvas's pointer tools in the order they are asked, and the drawing buttons held on the
/// canvas. Each press, move and release goes down the list until a tool takes it; while a tool
/// holds the pointer (a drag of its own), presses go to it alone. What no tool takes is the
/// freehand pen's, which the canvas keeps. Overlays are painted last tool first, so the first
/// lies on top.
class ToolList {
  public:
    explicit ToolList(std::initializer_list<CanvasTool*> tools) : tools(tools) {}

    /// penHolds: a freehand drag has the pointer, so no tool gets the press. True when a tool
    /// took it (or the pen holds the pointer).
    bool press(QPoint cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool penHolds);
    bool move(QPoint cell, Qt::KeyboardModifiers modifiers);
    bool release(QPoint cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    /// Escape: the tool holding the pointer first, then each in order.
    bool cancel();
    bool hidesBrush() const;
    void paint(QPainter& painter, const QRect& exposed) const;

    /// The right or middle button is held on the canvas.
    bool eraserHeld() const { return held & (Qt::RightButton | Qt::MiddleButton); }

  private:
    std::vector<CanvasTool*> tools;
    Qt::MouseButtons held; // the drawing buttons held on the canvas
};
