#pragma once
#include "canvas/Grytcanvas.h"
#include "tests/support/CellBytes.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/QtTestSupport.h"
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace canvastest {

/// A canvas with a world of w x h cells shown at a whole-number zoom, laid out the way the
/// main window lays it out (control size first, so that no paint re-makes the world).
inline std::unique_ptr<TGrytCanvas> makeCanvas(int w, int h, int zoom = 1, bool show = false) {
    auto canvas = std::make_unique<TGrytCanvas>();
    canvas->resize(w, h);
    canvas->initSize(w, h);
    if (zoom > 1) {
        canvas->setAllowZoom(true);
        canvas->resize(w * zoom, h * zoom);
    }
    if (show) {
        canvas->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
    }
    return canvas;
}

/// Every cell set to byte, no grains.
inline void fillWorld(TGrytCanvas& canvas, int byte) {
    canvas.clear();
    for (int y = 0; y < canvas.getInnerHeight(); ++y)
        for (int x = 0; x < canvas.getInnerWidth(); ++x)
            canvas.setPixel(x, y, byte, DrawDirect);
}

/// The pixel at the bottom right of a cell's block at zoom: pointer events there test that the
/// canvas truncates pixels onto their cell.
inline QPoint pixelOf(QPoint cell, int zoom) {
    return {cell.x() * zoom + zoom - 1, cell.y() * zoom + zoom - 1};
}

/// What the window system was last given to show for a top-level widget (not a fresh render).
inline QImage shownImage(QWidget* w) {
    return w->screen()->grabWindow(w->winId()).toImage();
}

} // namespace canvastest
