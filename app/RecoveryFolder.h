#pragma once
#include <QCoreApplication>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

/// One recovery copy found in the folder.
struct RecoveryCopy {
    QString path;         // the copy itself, a world file
    QString originalPath; // the world's own file; "" for an untitled world
    QString name;         // the file-name part of originalPath, or "Untitled"
    QDateTime time;       // when the copy was written
    QSize size;           // the world's size in cells; invalid when damaged
    bool damaged = false; // cannot be read as a world
    QString reason;       // why it is damaged
};

/// The folder of recovery copies. A copy is a world file "<world>.<mark>.gryt": <world> is
/// the name of the world's file without its extension, or "Untitled"; <mark> is the id of the
/// process that wrote it, with "-n" added when copies of an earlier process with the same id
/// are still there. World files have no field for the path of the world they copy, so it lies
/// beside the copy in "<world>.<mark>.origin" (empty for an untitled world).
///
/// A process claims its mark with its first copy, by a lock on "<mark>.lock" that it holds
/// until it ends (the system drops it however the process ends) or removes its last copy.
/// Copies whose mark no process holds are left over from a Gryt that is gone; the copies of a
/// running Gryt are never offered, also not to itself. Everything here runs on the window's
/// thread, except writeOrigin.
class RecoveryFolder {
    Q_DECLARE_TR_FUNCTIONS(RecoveryFolder)

  public:
    explicit RecoveryFolder(const QString& folder);

    const QString& path() const { return folder; }

    /// The copies left by processes that no longer run, newest first. Each is checked as a
    /// world file without being loaded: one that cannot be read is marked damaged. Origin
    /// files without their copy (a copy that never fitted) and lock files of gone processes
    /// without copies are removed on the way.
    std::vector<RecoveryCopy> leftOver() const;

    /// A copy that remove() left, by its place in the list given, and why.
    struct Failure {
        size_t index;
        QString reason;
    };
    /// Removes left-over copies with their origin files, then the lock files of their
    /// processes that have nothing left; the folder is read once whatever the number. The
    /// copies that stay.
    std::vector<Failure> remove(const std::vector<RecoveryCopy>& copies) const;
    /// remove() for one copy: false with a reason when it stays.
    bool remove(const RecoveryCopy& copy, QString& error) const;

    /// The path of this process's copy of the world whose file is originalPath ("" while
    /// untitled). Makes the folder and claims this process's mark first. "" with a reason
    /// when it cannot.
    QString ownCopyPath(const QString& originalPath, QString& error);
    /// Removes one of this process's copies with its origin file; with the last one the
    /// process gives up its mark.
    void removeOwn(const QString& copyPath);

    /// The origin file that belongs to a copy.
    static QString originFile(const QString& copyPath);
    /// Whether path holds a sound world file (checked as a load checks it, nothing loaded).
    /// An origin file is outside input: only such a path is ever offered as a name to save to.
    static bool isWorldFile(const QString& path);
    /// An original path as the window shows it: in the system's form, with control characters
    /// (a newline, say) shown as U+FFFD so that the whole path stays on one line.
    static QString shownPath(const QString& originalPath);
    /// Writes the origin file of a copy (safe on any thread). False with a reason.
    static bool writeOrigin(const QString& copyPath, const QString& originalPath,
                            std::string& error);

  private:
    QString ownMark() const;
    /// Whether the folder holds copies or origin files of mark.
    bool hasFilesOf(const QString& mark) const;

    QString folder;
};
