/*
 * Builds the World menu on the main window's menu bar and routes its items to the canvas, the note
 * panel and the animation recorder, both of which it creates. Pause and Record take their check
 * marks from the canvas timeline and the recorder, not from the clicks alone. Pause and recording
 * changes go on through its own signals, and the file dialogs are made on first use and reused.
 */
#include "app/WorldMenu.h"
#include "app/FileDialog.h"
#include "app/Recorder.h"
#include "app/ToolWindows.h"
#include "app/WorldInfoPanel.h"
#include "canvas/Grytcanvas.h"
#include "platform/MessageBox.h"
#include "platform/PictureFile.h"
#include <QActionGroup>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <utility>

namespace {

// A file name without an extension gets one; dots in folder names do not count.
QString withExtension(const QString& path, const QString& extension) {
    // Only the part after the last slash is examined, so "/home/a.b/world" gets the extension
    // while "shot.jpg" or ".hidden" is kept as typed.
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    return name.contains(u'.') ? path : path + extension;
}

} // namespace

WorldMenu::WorldMenu(QMainWindow* window, TGrytCanvas* canvas, std::function<QString()> startFolder)
    : QObject(window), window(window), canvas(canvas), startFolder(std::move(startFolder)) {
    World1 = window->menuBar()->addMenu(tr("&World"));
    Pause1 = World1->addAction(tr("&Pause"));
    Pause1->setCheckable(true);
    Pause1->setShortcut(QKeySequence(Qt::Key_Space));
    connect(Pause1, &QAction::toggled, this, &WorldMenu::Pause1Click);
    Step1 = World1->addAction(tr("&Step"), this, &WorldMenu::Step1Click);
    Step1->setShortcut(QKeySequence(Qt::Key_Period));
    // Showing a kept position pauses the world: Pause shows it.
    connect(&canvas->getTimeline(), &WorldTimeline::changed, this, [this, canvas] {
        // The mark is set only on a real mismatch, since toggled runs Pause1Click, which calls
        // setPaused and emits pausedChanged.
        if (Pause1->isChecked() != canvas->isPaused()) Pause1->setChecked(canvas->isPaused());
    });
    World1->addSeparator();
    Undo1 = World1->addAction(tr("&Undo"), this, &WorldMenu::Undo1Click);
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = World1->addAction(tr("&Redo"), this, &WorldMenu::Redo1Click);
    Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    World1->addSeparator();
    ClearWorld1 = World1->addAction(tr("&Clear world"), this, &WorldMenu::ClearWorld1Click);
    RemoveGrains1 = World1->addAction(tr("Remove &grains"), this, &WorldMenu::RemoveGrains1Click);
    World1->addSeparator();
    Speed1 = World1->addMenu(tr("Spee&d"));
    auto* speedGroup = new QActionGroup(this);
    const char* speedNames[4] = {
        QT_TRANSLATE_NOOP("WorldMenu", "&Fastest"), QT_TRANSLATE_NOOP("WorldMenu", "F&ast"),
        QT_TRANSLATE_NOOP("WorldMenu", "&Normal"), QT_TRANSLATE_NOOP("WorldMenu", "&Slow")};
    const Qt::Key speedKeys[4] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    for (int i = 0; i < 4; ++i) {
        speedItems[i] = Speed1->addAction(tr(speedNames[i]), this, [this, i] { SpeedClick(i); });
        speedItems[i]->setCheckable(true);
        speedItems[i]->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | speedKeys[i]));
        speedGroup->addAction(speedItems[i]);
    }
    // No item fits an interval typed in the settings window: the group may have none checked.
    speedGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // The check marks are recomputed just before the submenu opens, as the speed can change
    // elsewhere.
    connect(Speed1, &QMenu::aboutToShow, this, &WorldMenu::updateSpeedItems);
    World1->addSeparator();
    SavePicture1 = World1->addAction(tr("Sa&ve picture..."), this, &WorldMenu::SavePicture1Click);
    Record1 = World1->addAction(tr("Rec&ord animation..."), this, &WorldMenu::Record1Click);
    Record1->setCheckable(true);
    Record1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    PreviousVersions1 = World1->addAction(tr("Pr&evious versions..."));
    World1->addSeparator();
    worldInfo = new WorldInfoPanel(window, canvas);
    AboutWorld1 = World1->addAction(tr("&About this world..."), worldInfo,
                                    [this] { worldInfo->showBeside(); });
    recorder = new Recorder(window, canvas);
    // The check mark is driven by this signal rather than by the click, so a recording that stops
    // by itself clears it too.
    connect(recorder, &Recorder::recordingChanged, this, [this](bool on) {
        Record1->setChecked(on);
        emit recordingChanged(on);
    });
    updateHistoryItems();
}

void WorldMenu::updateHistoryItems() {
    Undo1->setEnabled(canvas->canUndo());
    Redo1->setEnabled(canvas->canRedo());
}

void WorldMenu::updateSpeedItems() {
    for (int i = 0; i < 4; ++i)
        speedItems[i]->setChecked(canvas->getSpeed() == kSpeeds[i]);
}

void WorldMenu::SpeedClick(int item) {
    canvas->setSpeed(kSpeeds[item]);
    // Re-reads the speed from the canvas instead of trusting the click, so the marks show what the
    // canvas holds.
    updateSpeedItems();
    toolWindows::refreshAll(); // the settings window's Speed field shows the new interval
}

void WorldMenu::Pause1Click(bool on) {
    canvas->setPaused(on);
    emit pausedChanged(on);
}

void WorldMenu::Step1Click() {
    // If Pause was unchecked, this runs Pause1Click through toggled, pausing the canvas and
    // emitting pausedChanged before the step. If it was already checked, nothing is emitted.
    Pause1->setChecked(true); // a world followed step by step stands still in between
    canvas->stepOnce();
}

void WorldMenu::Undo1Click() {
    canvas->undo();
}

void WorldMenu::Redo1Click() {
    canvas->redo();
}

void WorldMenu::ClearWorld1Click() {
    canvas->editCells([](GrytAdmin& world, int&) {
        CellEdit done;
        done.grainsRemoved = world.getGrainCount();
        // Widened to 64 bits before multiplying, so width times height cannot overflow int.
        done.cells = int64_t{world.getWidth()} * world.getHeight();
        world.resetGrains();
        world.clearCells();
        return done;
    });
}

void WorldMenu::RemoveGrains1Click() {
    canvas->removeGrains();
}

// Made at its first use, like the window's file dialogs: dialogs are slow to make.
QFileDialog* WorldMenu::pictureDialog() {
    if (!PictureDialog)
        PictureDialog = makeFileDialog(window, QFileDialog::AcceptSave,
                                       {tr("Pictures (*.png *.bmp *.jpg *.jpeg)")});
    PictureDialog->setWindowTitle(tr("Save picture"));
    return PictureDialog;
}

void WorldMenu::SavePicture1Click() {
    QFileDialog* dialog = pictureDialog();
    // Set on every use, so the dialog opens at the current start folder, not where it was last
    // left.
    dialog->setDirectory(startFolder());
    if (dialog->exec() != QDialog::Accepted) return;
    const QString path = withExtension(dialog->selectedFiles().value(0), QStringLiteral(".png"));
    // A name must not promise another format than its bytes hold.
    const QByteArray format = pictureFormatFor(path);
    QString reason = tr("Pictures are saved as .png, .bmp, .jpg or .jpeg.");
    // The picture as it is now: steps may have run while the dialog was open.
    if (format.isEmpty() || !writePictureFile(path, canvas->picture(), format, reason))
        platform::showMessage(window, QStringLiteral("Gryt"), tr("Cannot save"),
                              QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason);
}

bool WorldMenu::isRecording() const {
    return recorder->isRecording();
}

void WorldMenu::stopRecording() {
    recorder->stop();
}

QFileDialog* WorldMenu::animationDialog() {
    if (!AnimationDialog)
        AnimationDialog =
            makeFileDialog(window, QFileDialog::AcceptSave, {tr("Animations (*.gif)")});
    AnimationDialog->setWindowTitle(tr("Record animation"));
    return AnimationDialog;
}

void WorldMenu::Record1Click() {
    // A click while recording only stops it; the check mark then follows recordingChanged.
    if (recorder->isRecording()) {
        recorder->stop();
        return;
    }
    // The check mark follows the recording, not the click: a cancelled dialog leaves it off.
    Record1->setChecked(false);
    QFileDialog* dialog = animationDialog();
    dialog->setDirectory(startFolder());
    if (dialog->exec() != QDialog::Accepted) return;
    // Only a name with no dot gets .gif; a name with any other extension is passed on as typed.
    recorder->start(withExtension(dialog->selectedFiles().value(0), QStringLiteral(".gif")));
}
