#pragma once
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

/// One kept version of a world file.
struct PreviousVersion {
    QString path;         // the version itself, a copy of the file's old bytes
    QString originalPath; // the file it was the content of; "" when its origin file is lost
    QString name;         // the file-name part of originalPath, or "Unknown"
    QDateTime time;       // when that content was saved (the old file's modification time)
    qint64 bytes = 0;     // its size
    qint64 number = 0;    // the order in which versions were kept: the larger, the newer
};

/// The previous versions of world files: before a save replaces a file, keep() copies the old
/// file's bytes here, so that a world saved over (by the save at close, which writes the moved
/// grains without asking) can be had back. At most perFile versions of each file are kept,
/// and all of them together within budget bytes; the oldest go first. A file that is no larger
/// than the budget is always kept as the newest, even when that leaves only it.
///
/// A version is "<world>.<number>.gryt" with "<world>.<number>.origin" beside it holding the
/// path of the file it copies (as a recovery copy has). The number grows with every version
/// kept in the folder, whatever the clock does; the copy keeps the old file's modification
/// time, which is what the list shows. A file whose bytes equal its newest version is not kept
/// again, so that saving an unchanged world does not push the older versions out.
///
/// Everything runs on the caller's thread; several Gryts may share the folder (a version one
/// of them is still writing is not seen by the others, its name is unique).
class PreviousVersions {
    Q_DECLARE_TR_FUNCTIONS(PreviousVersions)

  public:
    static constexpr int kPerFile = 5;
    static constexpr qint64 kBudget = 64LL * 1024 * 1024;

    explicit PreviousVersions(const QString& folder, int perFile = kPerFile,
                              qint64 budget = kBudget);

    const QString& path() const { return folder; }
    /// Changes the bounds for the next keep (tests use small ones).
    void setLimits(int perFile, qint64 budget);

    /// Keeps the bytes of worldFile as its newest version, when it is a file there, then
    /// deletes the versions beyond the bounds. True when there was nothing to keep or it was
    /// kept; false with a reason (naming the file or folder) when it could not be: the folder
    /// cannot be made or written, the file cannot be read or is larger than the budget.
    bool keep(const QString& worldFile, QString& error);

    /// The versions of worldFile, newest first; of every file when worldFile is "".
    std::vector<PreviousVersion> list(const QString& worldFile = QString()) const;

    /// Sees to it that version is not deleted by the bounds until unspare (the one being
    /// opened, while the world it replaces is saved first).
    void spare(const QString& version) { spared = version; }
    void unspare() { spared.clear(); }

  private:
    /// Deletes the oldest versions beyond perFile of each file and beyond the budget.
    void prune(std::vector<PreviousVersion> versions) const;

    QString folder;
    int perFile;
    qint64 budget;
    QString spared;
};
