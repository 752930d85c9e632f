#include "app/WorldMenu.h"
#include "app/FileDialog.h"
#include "canvas/Grytcanvas.h"
#include "platform/MessageBox.h"
#include "platform/PictureFile.h"
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <utility>

namespace {

const QStringList kPictureFilter = {QStringLiteral("Pictures (*.png)")};

// A picture's file name without an extension gets ".png"; dots in folder names do not count.
QString withPictureExtension(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    return name.contains(u'.') ? path : path + QStringLiteral(".png");
}

} // namespace

WorldMenu::WorldMenu(QMainWindow* window, TGrytCanvas* canvas, std::function<QString()> startFolder)
    : QObject(window), window(window), canvas(canvas), startFolder(std::move(startFolder)) {
    World1 = window->menuBar()->addMenu(QStringLiteral("&World"));
    Pause1 = World1->addAction(QStringLiteral("&Pause"));
    Pause1->setCheckable(true);
    Pause1->setShortcut(QKeySequence(Qt::Key_Space));
    connect(Pause1, &QAction::toggled, this, &WorldMenu::Pause1Click);
    Step1 = World1->addAction(QStringLiteral("&Step"), this, &WorldMenu::Step1Click);
    Step1->setShortcut(QKeySequence(Qt::Key_Period));
    World1->addSeparator();
    Undo1 = World1->addAction(QStringLiteral("&Undo"), this, &WorldMenu::Undo1Click);
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = World1->addAction(QStringLiteral("&Redo"), this, &WorldMenu::Redo1Click);
    Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    World1->addSeparator();
    ClearWorld1 =
        World1->addAction(QStringLiteral("&Clear world"), this, &WorldMenu::ClearWorld1Click);
    RemoveGrains1 =
        World1->addAction(QStringLiteral("Remove &grains"), this, &WorldMenu::RemoveGrains1Click);
    World1->addSeparator();
    SavePicture1 =
        World1->addAction(QStringLiteral("Sa&ve picture..."), this, &WorldMenu::SavePicture1Click);
    updateHistoryItems();
}

void WorldMenu::updateHistoryItems() {
    Undo1->setEnabled(canvas->canUndo());
    Redo1->setEnabled(canvas->canRedo());
}

void WorldMenu::Pause1Click(bool on) {
    canvas->setPaused(on);
    emit pausedChanged(on);
}

void WorldMenu::Step1Click() {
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
    canvas->beginEdit();
    canvas->clear();
    canvas->endEdit();
    canvas->update();
}

void WorldMenu::RemoveGrains1Click() {
    canvas->beginEdit();
    canvas->removeGrains();
    canvas->endEdit();
}

// Made at its first use, like the window's file dialogs: dialogs are slow to make.
QFileDialog* WorldMenu::pictureDialog() {
    if (!PictureDialog)
        PictureDialog = makeFileDialog(window, QFileDialog::AcceptSave, kPictureFilter);
    return PictureDialog;
}

void WorldMenu::SavePicture1Click() {
    QFileDialog* dialog = pictureDialog();
    dialog->setDirectory(startFolder());
    if (dialog->exec() != QDialog::Accepted) return;
    const QString path = withPictureExtension(dialog->selectedFiles().value(0));
    // The picture as it is now: steps may have run while the dialog was open.
    QString reason;
    if (!writePngFile(path, canvas->picture(), reason))
        platform::showMessage(window, QStringLiteral("Gryt"), QStringLiteral("Cannot save"),
                              QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason);
}
