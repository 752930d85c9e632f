#include "app/WorldKeeper.h"
#include "app/Autosaver.h"
#include "app/PreviousVersions.h"
#include "app/RecoveryDialog.h"
#include "app/RecoveryNotice.h"
#include "app/UserFiles.h"
#include "canvas/Grytcanvas.h"
#include "platform/FileLock.h"
#include "platform/MessageBox.h"
#include <QDir>
#include <cstdio>
#include <utility>

namespace {

const QString kCaption = QStringLiteral("Gryt");

} // namespace

WorldKeeper::WorldKeeper(const UserFiles& files, TGrytCanvas& canvas,
                         std::function<QString()> worldFile, QWidget* window)
    : canvas(canvas), worldFile(std::move(worldFile)), window(window),
      defaultFile(files.defaultWorld()) {
    // One Gryt at a time owns the untitled world's file. When the lock cannot be had for any
    // other reason than another holder, this one goes on as before.
    UserFiles::makeFolderFor(defaultFile);
    defaultLock = std::make_unique<FileLock>(files.defaultWorldLock());
    defaultOwned = defaultLock->tryLock() != FileLock::Result::Busy;
    recovery = std::make_unique<RecoveryFolder>(files.recoveryFolder());
    // A restored world's copies keep its origin, so that a later start shows it again.
    worldAutosaver = std::make_unique<Autosaver>(*recovery, canvas.world(), [this] {
        const QString file = this->worldFile();
        return file.isEmpty() ? recoveredPath : file;
    });
    versionStore = std::make_unique<PreviousVersions>(files.versionsFolder());
    if (!window) return;
    notice = new RecoveryNotice(tr("Cannot keep a recovery copy"), window);
    // Queued: the autosaver tells from its worker, under its lock.
    QObject::connect(worldAutosaver.get(), &Autosaver::copyFailed, notice, &RecoveryNotice::tell,
                     Qt::QueuedConnection);
    versionTrouble = new RecoveryNotice(tr("Cannot keep the previous version"), window);
}

WorldKeeper::~WorldKeeper() = default;

bool WorldKeeper::isCopy() const {
    return worldFile().isEmpty() && !defaultOwned;
}

bool WorldKeeper::needsName() const {
    return worldFile().isEmpty() && (!defaultOwned || !recoveredPath.isEmpty());
}

QString WorldKeeper::offeredName() const {
    return RecoveryFolder::isWorldFile(recoveredPath) ? recoveredPath : QString();
}

bool WorldKeeper::defaultWorldInUse() const {
    return FileLock::isBusy(defaultLock->path());
}

bool WorldKeeper::save() {
    const QString filePath = worldFile();
    if (!filePath.isEmpty()) return saveTo(filePath);
    if (needsName()) return false;         // Default.gryt is not this world's
    UserFiles::makeFolderFor(defaultFile); // the first write makes the per-user folder
    return saveTo(defaultFile);
}

bool WorldKeeper::saveTo(const QString& path) {
    keepVersion(path);
    return canvas.save(path);
}

void WorldKeeper::keepVersion(const QString& path) {
    QString error;
    if (versionStore->keep(path, error)) {
        lastVersionError.clear();
        return;
    }
    if (error == lastVersionError) return;
    lastVersionError = error;
    std::fprintf(stderr, "Gryt: Cannot keep the previous version (%s)\n",
                 error.toLocal8Bit().constData());
    if (versionTrouble) versionTrouble->tell(error);
}

bool WorldKeeper::close(bool autoSave, const std::function<bool()>& nameCopy) {
    // After a signal nobody may be there to answer a dialog, and the program must end.
    const bool bySignal = platform::messagesGoToStandardError();
    bool keep = false; // the world goes to the recovery folder
    if (autoSave && needsName()) {
        // A copy of another Gryt's Default.gryt or a restored world: saved under a name of
        // its own, or kept.
        if (bySignal) {
            keep = true;
        } else if (!nameCopy()) {
            return false;
        }
    } else if (autoSave && !save()) {
        const QString filePath = worldFile();
        platform::showFileProblem(window, tr("Cannot save"),
                                  filePath.isEmpty() ? defaultFile : filePath,
                                  canvas.errorString());
        if (!bySignal) return false; // Save as or Exit without saving from here
        keep = true;
    }
    if (keep)
        keepInRecovery();
    else
        worldAutosaver->discard(); // a normal end: the world is where it belongs
    return true;
}

void WorldKeeper::keepInRecovery() {
    QString error;
    const QString kept = worldAutosaver->keepNow(error);
    if (kept.isEmpty()) {
        platform::showFileProblem(window, tr("Cannot save"), recovery->path(), error);
        return;
    }
    platform::showMessage(window, kCaption, tr("The world was kept in the recovery folder"),
                          QDir::toNativeSeparators(kept));
}

std::optional<RecoveryCopy> WorldKeeper::restoreLeftOverCopy() {
    const std::optional<RecoveryCopy> copy = RecoveryDialog::offer(*recovery);
    if (!copy) return std::nullopt;
    if (!canvas.load(copy->path)) {
        platform::showFileProblem(window, tr("Cannot open"), copy->path, canvas.errorString());
        return std::nullopt;
    }
    recoveredPath = copy->originalPath;
    worldAutosaver->adopt(*copy);
    return copy;
}
