#include "app/TimelineMenu.h"
#include "app/FileDialog.h"
#include "app/ReplaySaver.h"
#include "app/ScreenFit.h"
#include "app/TimelineStrip.h"
#include "app/WorldMenu.h"
#include "canvas/Grytcanvas.h"
#include "canvas/WorldTimeline.h"
#include "platform/IniFile.h"
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <algorithm>
#include <utility>

namespace {

const QString kSection = QStringLiteral("Gryt");
const QString kKey = QStringLiteral("Timeline");
const QString kBudgetKey = QStringLiteral("TimelineMegabytes");

// A file name without an extension gets one; dots in folder names do not count.
QString withGifExtension(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    return name.contains(u'.') ? path : path + QStringLiteral(".gif");
}

} // namespace

TimelineMenu::TimelineMenu(WorldMenu* worldMenu, QWidget* window, TGrytCanvas* canvas,
                           std::function<QString()> startFolder)
    : QObject(window), window(window), canvas(canvas), startFolder(std::move(startFolder)) {
    QMenu* menu = worldMenu->World1;
    const QList<QAction*> items = menu->actions();
    // Right after Step, before the separator that follows it.
    QAction* afterStep = items.value(items.indexOf(worldMenu->Step1) + 1);
    StepBack1 = new QAction(tr("Step &back"), this);
    StepBack1->setShortcut(QKeySequence(Qt::Key_Comma));
    StepBack1->setAutoRepeat(true); // a held key goes on stepping back
    connect(StepBack1, &QAction::triggered, this, &TimelineMenu::StepBack1Click);
    Timeline1 = new QAction(tr("&Timeline"), this);
    Timeline1->setCheckable(true);
    Timeline1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    menu->insertActions(afterStep, {StepBack1, Timeline1});

    // Beside the other command that writes an animation.
    const QList<QAction*> later = menu->actions();
    QAction* afterRecord = later.value(later.indexOf(worldMenu->Record1) + 1);
    SaveReplay1 = new QAction(tr("Save rep&lay..."), this);
    SaveReplay1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    connect(SaveReplay1, &QAction::triggered, this, &TimelineMenu::SaveReplay1Click);
    menu->insertAction(afterRecord, SaveReplay1);

    replaySaver = new ReplaySaver(window, canvas);
    connect(&canvas->getTimeline(), &WorldTimeline::changed, this, &TimelineMenu::timelineChanged);
    timelineChanged();
}

TimelineStrip* TimelineMenu::placeStrip(QMainWindow* mainWindow, ScreenFit* fit) {
    auto* strip = new TimelineStrip(canvas->getTimeline());
    // Under the client area, where QMainWindow puts a status bar: the canvas stays where it is.
    stripBar = new QStatusBar();
    stripBar->setSizeGripEnabled(false);
    stripBar->addWidget(strip, 1);
    stripBar->hide();
    mainWindow->setStatusBar(stripBar);
    fit->setBelow(stripBar);
    connect(Timeline1, &QAction::toggled, this, [this, fit](bool on) {
        stripBar->setVisible(on);
        fit->belowChanged();
    });
    return strip;
}

void TimelineMenu::readSettings(const IniFile& ini) {
    // Ours alone, and only read, as AutosaveSeconds: 0 switches the timeline off. Past 1 TiB is
    // no budget at all.
    const int megabytes = std::clamp(
        ini.readInteger(kSection, kBudgetKey, gryt::Timeline::kDefaultMegabytes), 0, 1 << 20);
    canvas->getTimeline().setBudget(size_t(megabytes) << 20);
    // No value can hold a line end: this tells a missing key from any other.
    const QString missing = QStringLiteral("\n");
    keyInFile = ini.readString(kSection, kKey, missing) != missing;
    Timeline1->setChecked(ini.readInteger(kSection, kKey, 0) != 0);
}

void TimelineMenu::writeSettings(IniFile& ini) const {
    if (!keyInFile && !Timeline1->isChecked()) return;
    ini.writeString(kSection, kKey,
                    Timeline1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TimelineMenu::timelineChanged() {
    const gryt::Timeline& past = canvas->getTimeline().core();
    StepBack1->setEnabled(!past.empty() && past.shown() > past.oldest());
    SaveReplay1->setEnabled(!past.empty());
}

void TimelineMenu::StepBack1Click() {
    canvas->getTimeline().stepBack();
}

QFileDialog* TimelineMenu::replayDialog() {
    if (!ReplayDialog)
        ReplayDialog = makeFileDialog(window, QFileDialog::AcceptSave, {tr("Animations (*.gif)")});
    ReplayDialog->setWindowTitle(tr("Save replay"));
    return ReplayDialog;
}

void TimelineMenu::SaveReplay1Click() {
    if (replaySaver->isSaving()) return;
    QFileDialog* dialog = replayDialog();
    dialog->setDirectory(startFolder());
    if (dialog->exec() != QDialog::Accepted) return;
    replaySaver->save(withGifExtension(dialog->selectedFiles().value(0)));
}
