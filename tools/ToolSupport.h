#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

class QPainter;
class QRect;
class QScrollBar;
class TGrytCanvas;
class TForm1;

// Small pieces shared by the five tool windows.
namespace tools {

/// The spinner rule of the number edits: the upper arrow adds one, the lower arrow takes one
/// away but never goes below 0, every other scroll action keeps the value.
int spinValue(int value, int sliderAction);

/// Makes a small vertical scroll bar act as a spinner: after each action its thumb goes back
/// to position 10, so both arrows keep working.
void resetSpinner(QScrollBar* bar);

/// Colour values are kept as red | green << 8 | blue << 16.
QColor toQColor(uint32_t color);
uint32_t toColorValue(const QColor& color);

/// The tool windows' font, which the New and About dialogs share: the desktop's own family (the
/// application font), 12 pixels.
QFont toolFont();

/// A rectangle from (x1, y1) to (x2, y2) with the right and bottom edges excluded: filled
/// with the brush (unless it is Qt::NoBrush), outlined one pixel wide with the pen colour.
void drawRectangle(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& pen,
                   const QBrush& brush);

/// The main window's canvas, or null before the main window exists.
TGrytCanvas* canvas();

/// Opens a help page from the program's "Help" folder (beside it, or installed).
void openHelpPage(const QString& page);

/// Gives a tool window its frame: a fixed-size tool window with only a close box.
void setUpToolWindow(QWidget* window, const QString& caption, int clientWidth, int clientHeight);
} // namespace tools
