#pragma once
// What the tests of the tool windows share; the program runs in a ProgramTest.
#include "tests/support/ProgramTest.h"

#include <QColor>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

class QColorDialog;
class QLineEdit;
class QScrollBar;
class QWidget;

/// The program started and, where shownWindow() names one, a tool window shown: the fixture of
/// the tool windows' tests. A failure on the way ends the test before its body.
class ToolWindowTest : public ProgramTest {
  protected:
    void SetUp() override;
    /// The window to show once the program runs; none by default.
    virtual QWidget* shownWindow() const { return nullptr; }
};

/// Answers the next run of a colour dialog: picks `choice` and confirms, or cancels when there
/// is none. Records whether the dialog was opened at all.
class DialogAnswer {
  public:
    DialogAnswer(QColorDialog* dialog, std::optional<QColor> choice);
    ~DialogAnswer();
    bool opened() const { return wasOpened; }
    /// The colour the dialog showed when it opened.
    QColor preset() const { return presetColor; }

  private:
    QTimer timer;
    bool wasOpened = false;
    QColor presetColor;
};

/// A double click as the system delivers it: press, release, double click, release.
void doubleClick(QWidget* widget, QPoint pos);
/// Replaces the text of an edit by typing, as a user would.
void typeInto(QLineEdit* edit, const QString& text);
/// Clicks the upper (true) or lower (false) arrow of a vertical scroll bar.
void clickArrow(QScrollBar* bar, bool upper);

/// All 256 entries of rule table t.
std::vector<int> ruleTable(int t);
/// All 256 palette entries.
std::vector<uint32_t> paletteEntries();
/// A colour value (red | green << 8 | blue << 16) as a QColor.
QColor toColor(uint32_t value);
/// The colour at the middle of a picture's cell of the given size.
QColor cellCentre(const QImage& picture, int cellSize, int column, int row);
