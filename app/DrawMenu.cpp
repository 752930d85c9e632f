/*
 * Builds the Draw menu on the main window and keeps its checked item in step with the canvas's
 * tool. Each tool item carries its tool as an int in its data, so showTool and toolGroupTriggered
 * map between item and tool without names. The tool is stored in the settings under one key with
 * the names of kToolNames; readSettings remembers whether the key existed, so writeSettings can
 * leave an untouched file alone. The size items step the pen or eraser width by one and then emit
 * penSizeChanged.
 */
#include "app/DrawMenu.h"
#include "canvas/Grytcanvas.h"
#include "platform/IniFile.h"
#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <climits>

namespace {

const QString kSection = QStringLiteral("Gryt");
const QString kKey = QStringLiteral("DrawTool");

// The tools as the settings file names them, in the order of the menu.
const struct {
    DrawTool tool;
    const char* name;
} kToolNames[] = {
    {DrawTool::Freehand, "Freehand"},   {DrawTool::Line, "Line"},
    {DrawTool::Rectangle, "Rectangle"}, {DrawTool::FilledRectangle, "FilledRectangle"},
    {DrawTool::Fill, "Fill"},           {DrawTool::Select, "Select"},
};

} // namespace

DrawMenu::DrawMenu(QMainWindow* window, TGrytCanvas* canvas) : QObject(window), canvas(canvas) {
    Draw1 = window->menuBar()->addMenu(tr("&Draw"));
    toolGroup = new QActionGroup(this);
    toolGroup->setExclusive(true);
    // Each entry binds a reference to a member pointer, so the loop below fills Freehand1 through
    // Select1.
    const struct {
        QAction*& item;
        const char* caption;
        QKeySequence key;
        DrawTool tool;
    } items[] = {
        {Freehand1, QT_TRANSLATE_NOOP("DrawMenu", "&Freehand"), QKeySequence(Qt::Key_B),
         DrawTool::Freehand},
        {Line1, QT_TRANSLATE_NOOP("DrawMenu", "&Line"), QKeySequence(Qt::Key_L), DrawTool::Line},
        {Rectangle1, QT_TRANSLATE_NOOP("DrawMenu", "&Rectangle"), QKeySequence(Qt::Key_R),
         DrawTool::Rectangle},
        {FilledRectangle1, QT_TRANSLATE_NOOP("DrawMenu", "Fille&d rectangle"),
         QKeySequence(Qt::SHIFT | Qt::Key_R), DrawTool::FilledRectangle},
        {Fill1, QT_TRANSLATE_NOOP("DrawMenu", "F&ill"), QKeySequence(Qt::Key_F), DrawTool::Fill},
        {Select1, QT_TRANSLATE_NOOP("DrawMenu", "&Select"), QKeySequence(Qt::Key_S),
         DrawTool::Select},
    };
    for (const auto& i : items) {
        // The captions were only marked with QT_TRANSLATE_NOOP; tr translates them here, in the
        // same DrawMenu context.
        i.item = Draw1->addAction(tr(i.caption));
        i.item->setCheckable(true);
        i.item->setData(static_cast<int>(i.tool));
        // Single keys only while the main window is active: the tool windows' edits take them.
        i.item->setShortcut(i.key);
        i.item->setShortcutContext(Qt::WindowShortcut);
        // The group is exclusive, so checking one tool item unchecks the one checked before.
        toolGroup->addAction(i.item);
    }
    connect(toolGroup, &QActionGroup::triggered, this, &DrawMenu::toolGroupTriggered);
    Draw1->addSeparator();
    LargerPen1 = Draw1->addAction(tr("Lar&ger pen"), this, &DrawMenu::LargerPen1Click);
    LargerPen1->setShortcut(QKeySequence(Qt::Key_BracketRight));
    SmallerPen1 = Draw1->addAction(tr("Smaller pe&n"), this, &DrawMenu::SmallerPen1Click);
    SmallerPen1->setShortcut(QKeySequence(Qt::Key_BracketLeft));

    CancelShape = new QAction(tr("Cancel shape"), this);
    CancelShape->setShortcut(QKeySequence(Qt::Key_Escape));
    CancelShape->setShortcutContext(Qt::WindowShortcut);
    connect(CancelShape, &QAction::triggered, this, &DrawMenu::CancelShapeClick);
    // Added to the window rather than the menu, so Escape works with no visible item.
    window->addAction(CancelShape);
    // Checks the item of whatever tool the canvas starts with.
    showTool();
}

void DrawMenu::readSettings(const IniFile& ini) {
    // No value can hold a line end: this tells a missing key from an empty one.
    const QString missing = QStringLiteral("\n");
    const QString name = ini.readString(kSection, kKey, missing);
    keyInFile = name != missing;
    DrawTool tool = DrawTool::Freehand; // also for a name we do not know
    for (const auto& t : kToolNames)
        if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0) tool = t.tool;
    canvas->setDrawTool(tool);
    showTool();
}

void DrawMenu::chooseTool(DrawTool tool) {
    canvas->setDrawTool(tool);
    showTool();
}

void DrawMenu::writeSettings(IniFile& ini) const {
    const DrawTool tool = canvas->getDrawTool();
    // A file without the key and the default tool get nothing written.
    if (!keyInFile && tool == DrawTool::Freehand) return;
    for (const auto& t : kToolNames)
        if (t.tool == tool) ini.writeString(kSection, kKey, QString::fromLatin1(t.name));
}

void DrawMenu::showTool() {
    const int tool = static_cast<int>(canvas->getDrawTool());
    for (QAction* item : toolGroup->actions())
        item->setChecked(item->data().toInt() == tool);
}

void DrawMenu::toolGroupTriggered(QAction* item) {
    // The exclusive group has already checked the item, so only the canvas needs telling.
    canvas->setDrawTool(static_cast<DrawTool>(item->data().toInt()));
}

void DrawMenu::LargerPen1Click() {
    stepSize(true);
}

void DrawMenu::SmallerPen1Click() {
    stepSize(false);
}

void DrawMenu::stepSize(bool larger) {
    const bool eraser = canvas->eraserHeld();
    const int size = eraser ? canvas->getEraserWidth() : canvas->getPenWidth();
    // As the drawing tool's arrows: one up, one down but never below 0.
    int stepped = size;
    // The INT_MAX guard keeps the +1 from overflowing; a pen at 0 stepped smaller stays 0.
    if (larger && size < INT_MAX) stepped = size + 1;
    if (!larger && size > 0) stepped = size - 1;
    // An unchanged size returns early, so penSizeChanged is emitted only for a real change.
    if (stepped == size) return;
    if (eraser)
        canvas->setEraserWidth(stepped);
    else
        canvas->setPenWidth(stepped);
    emit penSizeChanged();
}

void DrawMenu::CancelShapeClick() {
    canvas->cancelTool();
}
