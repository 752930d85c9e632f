#pragma once
#include "app/RecoveryFolder.h"
#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class Autosaver;
class RecoveryNotice;
class FileLock;
class PreviousVersions;
class TGrytCanvas;
class UserFiles;

/// Sees to it that the world in the window is not lost: it holds the lock on Default.gryt,
/// the recovery folder and the autosaver, decides whether this Gryt may write the world's
/// file, and what becomes of the world at a close. The main window keeps the world's file
/// name (worldFile() gives it, "" while untitled), the "Exit without saving" choice, the order
/// of its close and its dialogs.
///
/// When can a world be lost?
/// - "Exit without saving": its changes since the last save, as the user chose; the recovery
///   copy goes too.
/// - A process that ends without a close (a crash, a power cut, SIGKILL): the changes since
///   the autosaver's last copy, all of them while autosave is off. The next start offers the
///   copy (restoreLeftOverCopy).
/// - New and Open save the world first but replace it also when that save fails; its recovery
///   copy goes with the next one. A copy that gets no name cancels them instead.
/// - A close by signal when neither the world's file nor the recovery folder can be written;
///   standard error says so.
/// - Two Gryts that have the same titled file open both save to it: the last save wins.
/// Only the Gryt that holds the lock writes Default.gryt, so a second one never overwrites it
/// (its untitled world is a copy that asks for a name), and a close the user starts keeps the
/// window when the world cannot be saved.
///
/// A restored recovery copy is an untitled world that remembers the path its origin file
/// named (recoveredFrom) but never writes there, nor to Default.gryt: it asks for a name as a
/// copy does, offering that path only when it holds a world file. An origin file is outside
/// input; only the user's choice in a dialog decides what is overwritten.
///
/// Every save through the keeper (save, saveTo) first keeps the bytes of the file it replaces
/// as a previous version (see PreviousVersions), so that the save at close, which writes the
/// moved grains without asking, never loses the saved world. A version that cannot be kept
/// never stops the save: it is told on standard error and in a box that does not stop the
/// world, once until a version is kept again.
///
/// The lock is taken at construction and held until the keeper goes; when it cannot be had
/// for any other reason than another holder, this Gryt owns Default.gryt all the same.
class WorldKeeper {
    Q_DECLARE_TR_FUNCTIONS(WorldKeeper)

  public:
    /// files: where Default.gryt, its lock and the recovery folder are. canvas: the world it
    /// saves and copies. window: the parent of its messages.
    WorldKeeper(const UserFiles& files, TGrytCanvas& canvas, std::function<QString()> worldFile,
                QWidget* window);
    ~WorldKeeper();
    WorldKeeper(const WorldKeeper&) = delete;
    WorldKeeper& operator=(const WorldKeeper&) = delete;

    /// Whether this Gryt holds the lock on Default.gryt (else its untitled world is a copy).
    bool ownsDefaultWorld() const { return defaultOwned; }
    /// Whether the world is untitled and Default.gryt another Gryt's.
    bool isCopy() const;
    /// Whether the world needs a name of its own before it can be saved: a copy, or an
    /// untitled restored world that had a file.
    bool needsName() const;
    /// The path the restored world's origin file named while the world is untitled; "" for
    /// any other world. Shown, never written to without the user's choice.
    const QString& recoveredFrom() const { return recoveredPath; }
    /// The name to offer when asking for one: recoveredFrom when it holds a world file, else "".
    QString offeredName() const;
    /// The world was replaced or named: it is no longer the restored one.
    void forgetRecovered() { recoveredPath.clear(); }
    /// Whether a running Gryt holds Default.gryt now; false once it has quit (then Default.gryt
    /// only holds its world). Asked while this Gryt does not own it.
    bool defaultWorldInUse() const;
    /// Default.gryt, the untitled world's file.
    const QString& defaultWorld() const { return defaultFile; }
    Autosaver& autosaver() const { return *worldAutosaver; }
    /// Tells in the window when recovery copies cannot be written; null without a window.
    RecoveryNotice* recoveryNotice() const { return notice; }
    /// The previous versions of world files.
    PreviousVersions& versions() const { return *versionStore; }
    /// Tells in the window when a previous version cannot be kept; null without a window.
    RecoveryNotice* versionNotice() const { return versionTrouble; }

    /// Saves the world to its file, or to Default.gryt while untitled (making its folder). A
    /// copy is not written: false. Failures are not reported here.
    bool save();
    /// Saves the world to path, keeping the file it replaces as a previous version first.
    /// Failures of the save are not reported here (canvas's errorString tells why).
    bool saveTo(const QString& path);

    /// Offers the recovery copies of ended runs. The chosen one is loaded into the canvas as an
    /// untitled world that remembers its origin (recoveredFrom) and becomes this run's own
    /// copy. None when nothing was chosen, or when the copy cannot be read ("Cannot open").
    std::optional<RecoveryCopy> restoreLeftOverCopy();

    /// The close's decision on the world; false keeps the window. autoSave: false after "Exit
    /// without saving". nameCopy asks for a name (needsName) and saves it there; false when
    /// refused or failed. A close by signal (messages go to standard error) never keeps the
    /// window and never asks: a world that cannot be saved goes to the recovery folder.
    /// Otherwise the recovery copy is removed.
    bool close(bool autoSave, const std::function<bool()>& nameCopy);

  private:
    /// Writes the world to the recovery folder and says where, or why it could not.
    void keepInRecovery();
    /// Keeps path's bytes as a previous version, telling (once) when it cannot.
    void keepVersion(const QString& path);

    TGrytCanvas& canvas;
    std::function<QString()> worldFile;
    QWidget* window;
    QString defaultFile;
    std::unique_ptr<FileLock> defaultLock;
    bool defaultOwned = true; // this Gryt may write defaultFile
    QString recoveredPath;    // the restored world's origin, while untitled
    std::unique_ptr<RecoveryFolder> recovery;
    std::unique_ptr<Autosaver> worldAutosaver; // declared after recovery, which it uses
    RecoveryNotice* notice = nullptr;          // owned by the window
    std::unique_ptr<PreviousVersions> versionStore;
    RecoveryNotice* versionTrouble = nullptr; // owned by the window
    QString lastVersionError;                 // told once until a version is kept
};
