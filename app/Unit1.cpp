#include "app/Unit1.h"
#include "app/AppIcon.h"
#include "app/Autosaver.h"
#include "app/DrawMenu.h"
#include "app/DropTarget.h"
#include "app/ExamplesMenu.h"
#include "app/FileDialog.h"
#include "app/KeyRelay.h"
#include "app/LanguageMenu.h"
#include "app/PreviousVersions.h"
#include "app/PreviousVersionsDialog.h"
#include "app/RegionMenu.h"
#include "app/ScreenFit.h"
#include "app/TimelineMenu.h"
#include "app/ToolWindows.h"
#include "app/Unit2.h"
#include "app/Unit3.h"
#include "app/UserFiles.h"
#include "app/WheelZoom.h"
#include "app/WorldInfoPanel.h"
#include "app/WorldKeeper.h"
#include "app/WorldMenu.h"
#include "canvas/Grytcanvas.h"
#include "canvas/IdleDriver.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/OpenDocument.h"
#include "platform/PictureFile.h"
#include "platform/ReasonText.h"
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

TForm1* Form1 = nullptr;

namespace {

const QString kCaption = QStringLiteral("Gryt");
const QString kSection = QStringLiteral("Gryt");
// Built when asked for, so that they come in the language installed by then.
QStringList worldFilter() {
    return {TForm1::tr("Gryt file (*.gryt)"), TForm1::tr("All files (*)")};
}
// The classic filter first; the other formats the commands read beside it.
QStringList bitmapFilter() {
    return {TForm1::tr("Bitmap (*.bmp)"), TForm1::tr("Pictures (*.png *.jpg *.jpeg *.bmp)"),
            TForm1::tr("All files (*)")};
}
constexpr int kZoomCount = std::size(WheelZoom::kLevels);

// The zoom index of a factor, or -1 for a factor that is no zoom level.
int zoomIndexOf(int factor) {
    for (int i = 0; i < kZoomCount; ++i)
        if (WheelZoom::kLevels[i] == factor) return i;
    return -1;
}

// The text after the last path separator.
QString fileNamePart(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// A name typed without any dot, folders included, is a world file.
QString withWorldExtension(const QString& path) {
    return path.contains(u'.') ? path : path + QStringLiteral(".gryt");
}

} // namespace

TForm1::TForm1(const QString& programDir, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      programDir(programDir), userFiles(std::make_unique<UserFiles>(programDir)) {
    setWindowTitle(kCaption);
    setWindowIcon(programWindowIcon(programDir));
    setAcceptDrops(true);
    menuBar()->setNativeMenuBar(false); // the client area starts right below it
    screenFit = new ScreenFit(this);

    // The canvas sits in a scroll area that never resizes it: without zoom, a canvas whose
    // size changed behind our back would replace the world at its next paint.
    clientArea = new QScrollArea(this);
    clientArea->setWidgetResizable(false);
    clientArea->setFrameShape(QFrame::NoFrame);
    clientArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GrytCanvas1 = new TGrytCanvas();
    // The form's design-time size; the start-up world below always replaces it.
    GrytCanvas1->resize(221, 213);
    GrytCanvas1->setInnerWidth(220);
    GrytCanvas1->setInnerHeight(213);
    GrytCanvas1->OnFPSChange = [this](TGrytCanvas*) { GrytCanvas1FPSChange(); };
    clientArea->setWidget(GrytCanvas1);
    setCentralWidget(clientArea);
    new WheelZoom(
        clientArea, GrytCanvas1, [this] { return zoomIndex; },
        [this](int factor) { setZoom(factor); }, this);

    // Sleeps while the speed interval holds the next step back, instead of spinning.
    idleDriver = new IdleDriver([this] { idleStep(); },
                                [this] { return GrytCanvas1->timeUntilNextStep(); }, this);
    connect(GrytCanvas1, &TGrytCanvas::nextStepChanged, idleDriver, &IdleDriver::wake);
    createActions();
    timelineStrip = timelineMenu->placeStrip(this, screenFit);
    dropTarget = new DropTarget(
        this, [this](const QString& path) { openWorld(path); },
        [this](const QString& path, bool foreground) { loadBitmapFile(path, foreground); });
    GrytCanvas1->OnHistoryChange = [this](TGrytCanvas*) { worldMenu->updateHistoryItems(); };
    keyRelay = new KeyRelay(
        [this] {
            return KeyRelay::commandsOf({worldMenu->World1, drawMenu->Draw1},
                                        {drawMenu->CancelShape});
        },
        toolWindows::passesKeysOn, this);

    readSettings();
    if (useThread) {
        GrytCanvas1->setAutoMove(true);
    } else {
        idleDriver->start();
    }

    filePath.clear();
    fileName.clear();
    keeper = std::make_unique<WorldKeeper>(
        *userFiles, *GrytCanvas1, [this] { return filePath; }, this);
    const std::optional<RecoveryCopy> restored = keeper->restoreLeftOverCopy();
    // Untitled: the path its origin file names is shown and offered, never written as it is.
    if (restored) setClientSize(GrytCanvas1->width(), GrytCanvas1->height());

    if (!restored && arguments.size() == 1) {
        filePath = arguments.front();
        fileName = fileNamePart(filePath);
        if (GrytCanvas1->load(filePath)) {
            setClientSize(GrytCanvas1->width(), GrytCanvas1->height());
        } else {
            platform::showFileProblem(this, tr("Cannot open file."), filePath,
                                      GrytCanvas1->errorString());
            filePath.clear();
            fileName.clear();
        }
    }
    if (!restored && filePath.isEmpty()) {
        if (GrytCanvas1->load(keeper->defaultWorld())) {
            setClientSize(GrytCanvas1->width(), GrytCanvas1->height());
        } else {
            newWorld(240, 260);
        }
    }
    autoSave = true;
    keeper->autosaver().setInterval(autosaveSeconds);
    updateCaption();
}

TForm1::~TForm1() {
    idleDriver->stop();
    // The canvas stops its thread in its own destructor, before the image goes.
}

void TForm1::createActions() {
    File1 = menuBar()->addMenu(tr("&File"));
    N1 = File1->addAction(tr("&New gryt"), this, &TForm1::N1Click);
    File1->addSeparator(); // N5
    Open1 = File1->addAction(tr("&Open"), this, &TForm1::Open1Click);
    B1 = File1->addMenu(tr("Load &Btimap"));
    N12 = B1->addAction(tr("Load to forground"), this, &TForm1::N12Click);
    N13 = B1->addAction(tr("Load to background"), this, &TForm1::N13Click);
    File1->addSeparator(); // N3
    SaveAs1 = File1->addAction(tr("Save as(&W)"), this, &TForm1::SaveAs1Click);
    Save1 = File1->addAction(tr("&Save"), this, &TForm1::Save1Click);
    File1->addSeparator(); // N4
    X1 = File1->addAction(tr("Save and e&xit"), this, &TForm1::X1Click);
    N2 = File1->addAction(tr("Exit without saving"), this, &TForm1::N2Click);

    Setting1 = menuBar()->addMenu(tr("&Edit"));
    Copy1 = Setting1->addAction(tr("&Copy"), this, &TForm1::Copy1Click);
    Setting1->addSeparator(); // N14
    Z1 = Setting1->addMenu(tr("&Zoom"));
    N11 = Z1->addAction(tr("Real size"), this, &TForm1::N11Click);
    N21 = Z1->addAction(QStringLiteral("*2"), this, &TForm1::N21Click);
    N31 = Z1->addAction(QStringLiteral("*4"), this, &TForm1::N31Click);
    N41 = Z1->addAction(QStringLiteral("*8"), this, &TForm1::N41Click);
    std::ranges::copy(std::initializer_list<QAction*>{N11, N21, N31, N41}, zoomItems);
    for (QAction* item : zoomItems)
        item->setCheckable(true);
    N11->setChecked(true);
    N8 = Setting1->addAction(tr("View drawing &tool"), this, &TForm1::N8Click);
    N7 = Setting1->addAction(tr("View gryt &setting window"), this, &TForm1::N7Click);
    N9 = Setting1->addAction(tr("View setting window(&A)"), this, &TForm1::N9Click);
    N10 = Setting1->addAction(tr("Precise &color setting"), this, &TForm1::N10Click);

    worldMenu = new WorldMenu(this, GrytCanvas1, [this] { return dialogFolder(); });
    connect(worldMenu, &WorldMenu::pausedChanged, this, &TForm1::updateCaption);
    connect(worldMenu->PreviousVersions1, &QAction::triggered, this,
            &TForm1::PreviousVersions1Click);
    drawMenu = new DrawMenu(this, GrytCanvas1);
    connect(drawMenu, &DrawMenu::penSizeChanged, this, &TForm1::refreshToolWindows);
    regionMenu = new RegionMenu(this, GrytCanvas1, drawMenu, [this] { return dialogFolder(); });
    timelineMenu =
        new TimelineMenu(worldMenu, this, GrytCanvas1, [this] { return dialogFolder(); });
    connect(worldMenu, &WorldMenu::recordingChanged, this, &TForm1::updateCaption);

    Help1 = menuBar()->addMenu(tr("&Help"));
    Index1 = Help1->addAction(tr("Index"), this, &TForm1::Index1Click);
    Index1->setShortcut(QKeySequence(Qt::Key_F1));
    // An example explains itself in the world's note.
    examplesMenu =
        new ExamplesMenu(Help1, userFiles->examplesFolder(), [this](const QString& path) {
            if (openWorld(path, true)) worldMenu->worldInfo->showBeside(false);
        });
    languageMenu = new LanguageMenu(Help1, this);
    N6 = Help1->addAction(tr("&About"), this, &TForm1::N6Click);

    // The desktop's usual keys for the same commands, shown in the menus beside them.
    const std::pair<QAction*, QKeySequence> standardKeys[] = {
        {N1, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {Open1, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {Save1, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {SaveAs1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {X1, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {Copy1, QKeySequence(Qt::CTRL | Qt::Key_C)},
        {N11, QKeySequence(Qt::CTRL | Qt::Key_1)},
        {N21, QKeySequence(Qt::CTRL | Qt::Key_2)},
        {N31, QKeySequence(Qt::CTRL | Qt::Key_4)},
        {N41, QKeySequence(Qt::CTRL | Qt::Key_8)},
    };
    for (const auto& [action, key] : standardKeys)
        action->setShortcut(key);
}

// --- Settings file ------------------------------------------------------------------------

void TForm1::readSettings() {
    const IniFile ini(userFiles->settingsFile());
    useThread = ini.readInteger(kSection, QStringLiteral("UseThread"), 0) != 0;
    const bool onTop = ini.readInteger(kSection, QStringLiteral("AlwaysOnTop"), 0) != 0;
    showFPS = ini.readInteger(kSection, QStringLiteral("ShowFPS"), 1) != 0;
    // Ours alone, and only read: a file without it stays as it is.
    autosaveSeconds = std::max(0, ini.readInteger(kSection, QStringLiteral("AutosaveSeconds"), 60));
    setAlwaysOnTop(onTop);
    timelineMenu->readSettings(ini);
    drawMenu->readSettings(ini);
    languageMenu->readSettings(ini);
}

void TForm1::writeSettings() {
    const QString path = userFiles->settingsFile();
    UserFiles::makeFolderFor(path); // the first write makes the per-user folder
    IniFile ini(path);
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    ini.writeString(kSection, QStringLiteral("UseThread"), flag(useThread));
    ini.writeString(kSection, QStringLiteral("AlwaysOnTop"), flag(getAlwaysOnTop()));
    ini.writeString(kSection, QStringLiteral("ShowFPS"), flag(showFPS));
    timelineMenu->writeSettings(ini);
    drawMenu->writeSettings(ini);
    languageMenu->writeSettings(ini);
    if (!ini.save()) {
        platform::showMessage(this, kCaption,
                              tr("Cannot save the settings to %1: %2")
                                  .arg(QDir::toNativeSeparators(path), ini.errorString()));
    }
}

bool TForm1::getAlwaysOnTop() const {
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TForm1::setAlwaysOnTop(bool on) {
    if (on == getAlwaysOnTop()) return;
    // Changing a window flag hides a visible window; show it again where it was.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible) show();
}

// --- Operations shared by the commands ----------------------------------------------------

void TForm1::newWorld(int width, int height) {
    screenFit->setSizeable(false);
    GrytCanvas1->setInnerWidth(width);
    GrytCanvas1->setInnerHeight(height);
    GrytCanvas1->init();
    GrytCanvas1->setAllowZoom(false);
    setClientSize(width, height);
}

bool TForm1::autoSaveWorld() {
    if (!autoSave) return true;
    if (!keeper->needsName()) {
        keeper->save();
        return true;
    }
    // Default.gryt is another Gryt's, or the world a restored one: it needs a file of its own,
    // or it stays.
    if (!nameCopy()) return false;
    updateCaption();
    return true;
}

void TForm1::refreshToolWindows() {
    toolWindows::refreshAll();
    worldMenu->worldInfo->refresh();
}

void TForm1::setZoom(int factor) {
    const int index = zoomIndexOf(factor);
    if (index < 0) return;
    if (index == 0) {
        GrytCanvas1->setAllowZoom(false);
        screenFit->setSizeable(false);
        setClientSize(GrytCanvas1->width(), GrytCanvas1->height());
    } else {
        GrytCanvas1->setAllowZoom(true);
        GrytCanvas1->resize(factor * GrytCanvas1->getInnerWidth(),
                            factor * GrytCanvas1->getInnerHeight());
        // The client area only ever shrinks to the zoomed canvas here, it never grows.
        const QSize client = getClientSize();
        setClientSize(std::min(client.width(), GrytCanvas1->width()),
                      std::min(client.height(), GrytCanvas1->height()));
        screenFit->setSizeable(true);
    }
    zoomIndex = index;
    for (int i = 0; i < kZoomCount; ++i)
        zoomItems[i]->setChecked(i == zoomIndex);
}

void TForm1::updateCaption() {
    QString caption = kCaption;
    // The spaces around the words are the caption's, not the words'.
    if (worldMenu->isRecording()) caption += QStringLiteral(" ") + tr("REC");
    // A paused world has no rate to show, and says so even while the rate is hidden.
    if (GrytCanvas1->isPaused())
        caption += QStringLiteral(" ") + tr("Paused") + QStringLiteral(" ");
    else
        caption += showFPS ? QStringLiteral(" ") + tr("FPS:%1").arg(GrytCanvas1->getFPS()) +
                                 QStringLiteral(" ")
                           : QStringLiteral(" ");
    caption += fileName;
    // A restored world shows where it came from, whole: it is not written there unasked.
    if (fileName.isEmpty() && !keeper->recoveredFrom().isEmpty())
        caption +=
            tr("(recovered from %1)").arg(RecoveryFolder::shownPath(keeper->recoveredFrom()));
    else if (fileName.isEmpty() && !keeper->ownsDefaultWorld())
        caption += tr("(copy)");
    setWindowTitle(caption);
}

void TForm1::setUseThread(bool value) {
    if (value) {
        idleDriver->stop();
        GrytCanvas1->setAutoMove(true);
    } else {
        idleDriver->start();
        GrytCanvas1->setAutoMove(false);
    }
    useThread = value;
}

bool TForm1::isIdleStepping() const {
    return idleDriver->isActive();
}

bool TForm1::isSizeable() const {
    return screenFit->isSizeable();
}

QSize TForm1::getClientSize() const {
    return screenFit->clientSize();
}

void TForm1::setClientSize(int width, int height) {
    screenFit->setClientSize(width, height);
}

// --- Events -------------------------------------------------------------------------------

void TForm1::idleStep() {
    GrytCanvas1->move1step();
}

void TForm1::GrytCanvas1FPSChange() {
    if (showFPS && !GrytCanvas1->isPaused()) updateCaption();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!closeHandled) {
        if (!FormClose()) {
            event->ignore(); // the world is only here: the user decides what becomes of it
            return;
        }
        closeHandled = true;
    }
    event->accept();
}

bool TForm1::FormClose() {
    worldMenu->stopRecording(); // a recording ends with its window
    if (!keeper->close(autoSave, [this] { return nameCopy(); })) return false;
    writeSettings();
    emit formClosed();
    return true;
}

bool TForm1::nameCopy() {
    QFileDialog* dialog = saveDialog();
    const QString title = dialog->windowTitle();
    if (keeper->recoveredFrom().isEmpty()) // a restored world is asked for its name as by Save
        dialog->setWindowTitle(keeper->defaultWorldInUse()
                                   ? tr("Save as (Default.gryt belongs to another Gryt)")
                                   : tr("Save as (Default.gryt holds another Gryt's world)"));
    const QString path = askSavePath();
    dialog->setWindowTitle(title);
    return !path.isEmpty() && saveAndName(path);
}

// Drags (the drawing tool window is the only source) are welcome over the client area where
// the canvas does not cover it, and a drop there does nothing.
bool TForm1::FormDragOver(const QPoint& at) const {
    const QWidget* under = childAt(at);
    if (under == GrytCanvas1 || GrytCanvas1->isAncestorOf(under)) return false;
    return clientArea->geometry().contains(at);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (dropTarget->dragOver(event)) return; // files from outside
    // Entering is always taken, so that the moves that follow can decide by position.
    event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (dropTarget->dragOver(event)) return;
    if (FormDragOver(event->position().toPoint())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    dropTarget->drop(event); // files from outside; any other drop does nothing (FormDragDrop)
}

// --- File commands ------------------------------------------------------------------------

void TForm1::N1Click() {
    frmNew->move(pos());
    // Before the dialog, whatever the user then chooses; a copy without a name stays.
    if (!autoSaveWorld()) return;
    worldMenu->stopRecording(); // a recording ends with its world
    if (frmNew->exec() != QDialog::Accepted) return;
    // The dialog has already made the new world through newWorld.
    filePath.clear();
    fileName.clear();
    keeper->forgetRecovered();
    GrytCanvas1->setAllowZoom(false);
    GrytCanvas1->setExtraInfo(QString());
    GrytCanvas1->setTitle(QString());
    setZoom(1);
    refreshToolWindows();
    updateCaption();
}

QString TForm1::dialogFolder() const {
    return filePath.isEmpty() ? QDir::homePath() : QFileInfo(filePath).absolutePath();
}

void TForm1::Open1Click() {
    QFileDialog* dialog = openDialog();
    dialog->setWindowTitle(tr("Open")); // the bitmap commands set theirs
    dialog->setDirectory(dialogFolder());
    if (dialog->exec() != QDialog::Accepted) return;
    dialog->setNameFilters(worldFilter()); // for its next showing
    openWorld(dialog->selectedFiles().value(0));
}

bool TForm1::openWorld(const QString& path, bool untitled) {
    if (!autoSaveWorld()) return false; // a copy without a name stays
    worldMenu->stopRecording();         // a recording ends with its world
    if (!GrytCanvas1->load(path)) {
        platform::showFileProblem(this, tr("Cannot open"), path, GrytCanvas1->errorString());
        return false;
    }
    setClientSize(GrytCanvas1->width(), GrytCanvas1->height());
    filePath = untitled ? QString() : path;
    fileName = fileNamePart(filePath);
    keeper->forgetRecovered();
    screenFit->setSizeable(false);
    refreshToolWindows();
    setZoom(1);
    updateCaption();
    return true;
}

void TForm1::N12Click() {
    loadBitmap(true);
}
void TForm1::N13Click() {
    loadBitmap(false);
}

// Made at their first use: the three cost more than half of the window's start-up.
QFileDialog* TForm1::openDialog() {
    if (!OpenDialog1)
        OpenDialog1 = makeFileDialog(this, QFileDialog::AcceptOpen, worldFileFilters());
    return OpenDialog1;
}

QFileDialog* TForm1::saveDialog() {
    if (!SaveDialog1) SaveDialog1 = makeFileDialog(this, QFileDialog::AcceptSave, worldFilter());
    return SaveDialog1;
}

QString TForm1::askSavePath() {
    QFileDialog* dialog = saveDialog();
    dialog->setDirectory(dialogFolder());
    // A restored world's own file, filled in for the user to confirm: only a world file.
    const QString offered = filePath.isEmpty() ? keeper->offeredName() : QString();
    if (!offered.isEmpty()) dialog->selectFile(offered);
    if (dialog->exec() != QDialog::Accepted) return QString();
    return withWorldExtension(dialog->selectedFiles().value(0));
}

bool TForm1::saveAndName(const QString& path) {
    if (!keeper->saveTo(path)) {
        // The world keeps its old name, and the old file is untouched.
        platform::showFileProblem(this, tr("Cannot save"), path, GrytCanvas1->errorString());
        return false;
    }
    filePath = path;
    fileName = fileNamePart(path);
    keeper->forgetRecovered();
    return true;
}

void TForm1::SaveAs1Click() {
    const QString path = askSavePath();
    if (!path.isEmpty() && saveAndName(path)) updateCaption();
}

void TForm1::Save1Click() {
    // The title bar shows a newly chosen name from its next rebuild on.
    const QString path = filePath.isEmpty() ? askSavePath() : filePath;
    // While running, the rate's next rebuild shows the name; a paused title is not rebuilt.
    if (!path.isEmpty() && saveAndName(path) && GrytCanvas1->isPaused()) updateCaption();
}

void TForm1::PreviousVersions1Click() {
    const std::optional<PreviousVersion> version =
        PreviousVersionsDialog::choose(keeper->versions(), filePath, this);
    if (!version) return;
    // Open saves the world first, which keeps a version too: the chosen one must outlast that.
    keeper->versions().spare(version->path);
    openWorld(version->path, true); // untitled: Save asks for a name, the file stays as it is
    keeper->versions().unspare();
}

void TForm1::X1Click() {
    close();
}

void TForm1::N2Click() {
    autoSave = false;
    close();
}

void TForm1::Copy1Click() {
    GrytCanvas1->copy();
}

void TForm1::loadBitmap(bool foreground) {
    QFileDialog* dialog = openDialog();
    dialog->setWindowTitle(foreground ? tr("Load picture to foreground")
                                      : tr("Load picture to background"));
    dialog->setNameFilters(bitmapFilter());
    dialog->setDirectory(dialogFolder());
    if (dialog->exec() != QDialog::Accepted) return;
    loadBitmapFile(dialog->selectedFiles().value(0), foreground);
}

void TForm1::loadBitmapFile(const QString& path, bool foreground) {
    // No step may run while the cells are written.
    const bool oldAutoMove = GrytCanvas1->getAutoMove();
    GrytCanvas1->setAutoMove(false);
    QString error;
    bool undecodable = false;
    QImage picture = readPictureFile(path, error, &undecodable);
    if (!picture.isNull()) {
        picture = picture.convertToFormat(QImage::Format_RGB32);
        GrytCanvas1->beginEdit(); // the whole picture is one edit
        const TDrawMask mask = foreground ? DrawForeground : DrawBackground;
        const int rows = std::min(picture.height(), GrytCanvas1->getInnerHeight());
        const int columns = std::min(picture.width(), GrytCanvas1->getInnerWidth());
        for (int y = 0; y < rows; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < columns; ++x) {
                const QRgb p = line[x];
                const uint32_t color = qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16);
                GrytCanvas1->setPixel(x, y, nearestColorIndex(color, foreground), mask);
            }
        }
        GrytCanvas1->endEdit();
        GrytCanvas1->update(); // a paused world gets no step to show it
    }
    GrytCanvas1->setAutoMove(oldAutoMove);
    if (undecodable) // the decoder's reason under our own words, as for other files
        platform::showFileProblem(this, tr("Cannot read the picture."), path, error);
    else if (!error.isEmpty())
        platform::showMessage(this, kCaption, reasonText(error), QDir::toNativeSeparators(path));
}

int TForm1::nearestColorIndex(uint32_t color, bool foreground) const {
    int best = 99999;
    int result = 0;
    for (int i = 0; i < 16; ++i) {
        const QRgb c = toQRgb(color), p = toQRgb(foreground ? GrytCanvas1->getForeColor(i)
                                                            : GrytCanvas1->getBackgroundColor(i));
        const int d = 2 * std::abs(qRed(c) - qRed(p)) + 4 * std::abs(qGreen(c) - qGreen(p)) +
                      std::abs(qBlue(c) - qBlue(p));
        if (d < best) { // the first of equally near colours wins
            best = d;
            result = i;
        }
    }
    return result;
}

// --- View and help commands ---------------------------------------------------------------

void TForm1::N11Click() {
    setZoom(1);
}
void TForm1::N21Click() {
    setZoom(2);
}
void TForm1::N31Click() {
    setZoom(4);
}
void TForm1::N41Click() {
    setZoom(8);
}

void TForm1::N8Click() {
    toolWindows::showDrawingTool(this);
}
void TForm1::N7Click() {
    toolWindows::showGrytSetting(this);
}
void TForm1::N9Click() {
    toolWindows::showSetting(this);
}
void TForm1::N10Click() {
    toolWindows::showColor();
}

void TForm1::Index1Click() {
    openHelpPage(QStringLiteral("index.html"));
}

QString TForm1::helpPagePath(const QString& page) const {
    return userFiles->helpPage(page);
}

void TForm1::openHelpPage(const QString& page) {
    const QString path = helpPagePath(page);
    const auto cannotShow = [this, path](const QString& reason) {
        platform::showFileProblem(this, tr("Cannot show the help page."), path, reason);
    };
    // An opener that starts may still fail (no browser): it tells so when it ends.
    if (platform::openDocument(path, this, cannotShow)) return;
    cannotShow(QFileInfo::exists(path) ? tr("No program to show it was found.")
                                       : tr("The page is missing."));
}

void TForm1::N6Click() {
    frmAbout->exec();
}
