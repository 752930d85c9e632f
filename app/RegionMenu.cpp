/*
 * Builds the region items at the end of the Draw menu and sends each click to the canvas's
 * RegionTool, the clipboard or a world file. showState follows every change the RegionTool signals
 * and enables items to match. It also lends Rectangle's key to Turn region while a region is in
 * hand. Copy and Cut put their region on the clipboard both as cells and as a picture at the
 * canvas zoom. Paste takes the clipboard's region, and Paste from file takes a whole world loaded
 * from disk. Either way the region goes into the hand, and any failure is shown in a message box.
 */
#include "app/RegionMenu.h"
#include "app/DrawMenu.h"
#include "app/FileDialog.h"
#include "app/RegionClipboard.h"
#include "canvas/Grytcanvas.h"
#include "canvas/RegionTool.h"
#include "core/HeadlessWorld.h"
#include "platform/LocalPath.h"
#include "platform/MessageBox.h"
#include "platform/ReasonText.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>

RegionMenu::RegionMenu(QMainWindow* window, TGrytCanvas* canvas, DrawMenu* drawMenu,
                       std::function<QString()> startFolder)
    : QObject(window), window(window), canvas(canvas), drawMenu(drawMenu),
      startFolder(std::move(startFolder)) {
    // The new items follow the tools already in the Draw menu, after a separator.
    QMenu* menu = drawMenu->Draw1;
    // item is a reference to one of the member pointers, so the loop below fills each QAction
    // field as it adds the action.
    const struct {
        QAction*& item;
        const char* caption;
        QKeySequence key;
        void (RegionMenu::*click)();
    } items[] = {
        {SelectAll1, QT_TRANSLATE_NOOP("RegionMenu", "Select &all"),
         QKeySequence(Qt::CTRL | Qt::Key_A), &RegionMenu::SelectAll1Click},
        {CopyRegion1, QT_TRANSLATE_NOOP("RegionMenu", "&Copy region"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &RegionMenu::CopyRegion1Click},
        {CutRegion1, QT_TRANSLATE_NOOP("RegionMenu", "Cu&t region"),
         QKeySequence(Qt::CTRL | Qt::Key_X), &RegionMenu::CutRegion1Click},
        {DeleteRegion1, QT_TRANSLATE_NOOP("RegionMenu", "D&elete region"),
         QKeySequence(Qt::Key_Delete), &RegionMenu::DeleteRegion1Click},
        {PasteRegion1, QT_TRANSLATE_NOOP("RegionMenu", "&Paste region"),
         QKeySequence(Qt::CTRL | Qt::Key_V), &RegionMenu::PasteRegion1Click},
        {PasteFromFile1, QT_TRANSLATE_NOOP("RegionMenu", "Paste fr&om file..."), QKeySequence(),
         &RegionMenu::PasteFromFile1Click},
        {TurnRegion1, QT_TRANSLATE_NOOP("RegionMenu", "T&urn region"), QKeySequence(Qt::Key_R),
         &RegionMenu::TurnRegion1Click},
        {MirrorLeftRight1, QT_TRANSLATE_NOOP("RegionMenu", "&Mirror left to right"),
         QKeySequence(Qt::Key_H), &RegionMenu::MirrorLeftRight1Click},
        {MirrorTopBottom1, QT_TRANSLATE_NOOP("RegionMenu", "Mirror top to &bottom"),
         QKeySequence(Qt::Key_V), &RegionMenu::MirrorTopBottom1Click},
    };
    menu->addSeparator();
    for (const auto& i : items) {
        // A second separator sets Turn region and the two mirrors apart from the selection and
        // paste items.
        if (&i.item == &TurnRegion1) menu->addSeparator();
        // tr() looks up the caption that QT_TRANSLATE_NOOP marked under the same "RegionMenu"
        // context.
        i.item = menu->addAction(tr(i.caption), this, i.click);
        // Only while the main window is active: the tool windows' fields keep their keys.
        i.item->setShortcut(i.key);
        i.item->setShortcutContext(Qt::WindowShortcut);
    }
    // This is read after DrawMenu has set Rectangle's key, so showState can take the key away and
    // later give back the same one.
    rectangleKey = drawMenu->Rectangle1->shortcut();
    // Connecting, then calling showState once, makes the items match the tool from the start and
    // after every change.
    connect(&canvas->getRegionTool(), &RegionTool::changed, this, &RegionMenu::showState);
    showState();
}

void RegionMenu::showState() {
    const RegionTool& regions = canvas->getRegionTool();
    for (QAction* item : {CopyRegion1, CutRegion1, DeleteRegion1})
        item->setEnabled(regions.hasSelection());
    const bool inHand = regions.isFloating();
    for (QAction* item : {TurnRegion1, MirrorLeftRight1, MirrorTopBottom1})
        item->setEnabled(inHand);
    // A disabled item's key does not compete: while nothing is in hand R chooses Rectangle.
    drawMenu->Rectangle1->setShortcut(inHand ? QKeySequence() : rectangleKey);
}

void RegionMenu::tell(const QString& text, const QString& detail) {
    platform::showMessage(window, QStringLiteral("Gryt"), text, reasonText(detail));
}

// --- Selection ------------------------------------------------------------------------------

void RegionMenu::SelectAll1Click() {
    drawMenu->chooseTool(DrawTool::Select);
    canvas->getRegionTool().selectAll();
}

// Both Copy and Cut end here, each with its own failure text for the message.
void RegionMenu::putOnClipboard(const Region& region, const QString& failure) {
    // Copies of a selection inside the world are empty only without memory for them.
    if (region.empty()) {
        tell(failure, tr("out of memory"));
        return;
    }
    // Without a palette the picture stays null, and putRegionOnClipboard then puts only the cells
    // on the clipboard.
    const QList<QRgb>* palette = canvas->GetPalette();
    const QImage picture =
        palette ? regionPicture(region, *palette, canvas->zoomMap().factor()) : QImage();
    if (!putRegionOnClipboard(region, picture)) tell(failure);
}

void RegionMenu::CopyRegion1Click() {
    const RegionTool& regions = canvas->getRegionTool();
    if (!regions.hasSelection()) return;
    // Copying reads the world and does not change it, so no editCells is needed, unlike Cut and
    // Delete.
    putOnClipboard(copyRegion(canvas->world(), regions.selection()), tr("Cannot copy the region."));
}

void RegionMenu::CutRegion1Click() {
    const RegionTool& regions = canvas->getRegionTool();
    if (!regions.hasSelection()) return;
    const CellArea area = regions.selection();
    Region region;
    // The cut goes through editCells as one change of the world. region is filled inside the
    // callback, and putOnClipboard reports it if it comes back empty.
    canvas->editCells([&](GrytAdmin& world, int&) { return cutRegion(world, area, region); });
    putOnClipboard(region, tr("Cannot cut the region."));
}

void RegionMenu::DeleteRegion1Click() {
    const RegionTool& regions = canvas->getRegionTool();
    if (!regions.hasSelection()) return;
    const CellArea area = regions.selection();
    // Delete clears the cells through editCells like Cut, but puts nothing on the clipboard.
    canvas->editCells([&](GrytAdmin& world, int&) { return deleteRegion(world, area); });
}

// --- Pasting --------------------------------------------------------------------------------

void RegionMenu::PasteRegion1Click() {
    Region region;
    QString why;
    // Every result of takeRegionFromClipboard has its own case; only Taken changes anything.
    switch (takeRegionFromClipboard(region, why)) {
    case ClipboardRegion::None:
        tell(tr("The clipboard holds no region."),
             tr("Copy a region first with Copy region or Cut region."));
        return;
    case ClipboardRegion::Refused:
        // The decoder's reason ("bad region size ...") under words the user can act on.
        tell(tr("The clipboard holds a damaged region."), why);
        return;
    // why already holds "the clipboard did not answer".
    case ClipboardRegion::NoAnswer:
        tell(tr("Cannot paste the region."), why);
        return;
    case ClipboardRegion::Taken:
        // The checked region is moved into the hand, where the turn and mirror items apply to it.
        canvas->getRegionTool().take(std::move(region));
        return;
    }
}

void RegionMenu::PasteFromFile1Click() {
    // The dialog is made on the first use and then kept for every later paste.
    if (!PasteDialog) {
        PasteDialog = makeFileDialog(window, QFileDialog::AcceptOpen, worldFileFilters());
        PasteDialog->setWindowTitle(tr("Paste from file"));
    }
    // The folder is asked for again on every paste, so the dialog opens wherever startFolder
    // points now.
    PasteDialog->setDirectory(startFolder());
    if (PasteDialog->exec() != QDialog::Accepted) return;
    // value(0) gives an empty path when the list is empty, and the load below then fails with a
    // message.
    const QString path = PasteDialog->selectedFiles().value(0);
    // Through the world-file reader, as Open reads it: bounded and checked before use.
    HeadlessWorld source;
    if (!source.load(platform::localPath(path))) {
        platform::showFileProblem(window, tr("Cannot open"), path,
                                  QString::fromLocal8Bit(source.core.errorString()));
        return;
    }
    // The region is the loaded world's full area, from cell 0,0 across its whole width and height.
    Region region =
        copyRegion(source.core, {0, 0, source.core.getWidth(), source.core.getHeight()});
    if (region.empty()) {
        platform::showFileProblem(window, tr("Cannot open"), path, tr("out of memory"));
        return;
    }
    canvas->getRegionTool().take(std::move(region));
}

// --- The region in hand ---------------------------------------------------------------------

void RegionMenu::TurnRegion1Click() {
    RegionTool& regions = canvas->getRegionTool();
    // The hand is checked before turn is called; a turn that fails is reported as out of memory.
    if (regions.isFloating() && !regions.turn())
        tell(tr("Cannot turn the region."), tr("out of memory"));
}

void RegionMenu::MirrorLeftRight1Click() {
    // Neither mirror checks the hand here, and neither reports a failure.
    canvas->getRegionTool().mirrorLeftRight();
}

void RegionMenu::MirrorTopBottom1Click() {
    canvas->getRegionTool().mirrorTopBottom();
}
