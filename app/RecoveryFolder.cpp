/*
 * Keeps a folder of recovery copies. Each copy is named world.mark.gryt, beside it sits
 * world.mark.origin holding the world's original path, and each process has a mark.lock. A process
 * claims a mark lazily on its first ownCopyPath call, holding the lock in the process-wide
 * claims() map keyed by the cleaned folder path, and gives the claim up in removeOwn once its mark
 * has no files left. leftOver lists copies whose mark is neither this process's nor locked by a
 * live one, deletes origin files that lost their copy, and takes and releases locks whose mark has
 * no files left. remove deletes copies with their origin files, then treats the locks of marks
 * left without files the same way.
 */
#include "app/RecoveryFolder.h"
#include "core/RegularFile.h"
#include "core/Worldfile.h"
#include "platform/FileLock.h"
#include "platform/LocalPath.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

const QString kCopySuffix = QStringLiteral(".gryt");
const QString kOriginSuffix = QStringLiteral(".origin");
const QString kLockSuffix = QStringLiteral(".lock");
constexpr uint64_t kMaxOriginSize = 64 * 1024; // a path, nothing more

// This process's marks, one per folder, held until the process ends or gives them up.
struct Claim {
    QString mark;
    std::unique_ptr<FileLock> lock;
};
std::map<QString, Claim>& claims() {
    static std::map<QString, Claim> held;
    return held;
}

// The world and mark parts of a copy's file name; false for other files.
bool parseCopyName(const QString& fileName, QString& world, QString& mark) {
    // "glider.4711-2.gryt" gives world "glider" and mark "4711-2"; because the first group is
    // greedy, "a.b.12.gryt" gives world "a.b" and mark "12".
    static const QRegularExpression pattern(QStringLiteral("^(.+)\\.(\\d+(?:-\\d+)?)\\.gryt$"));
    const QRegularExpressionMatch m = pattern.match(fileName);
    if (!m.hasMatch()) return false;
    world = m.captured(1);
    mark = m.captured(2);
    return true;
}

// The mark of a copy's or an origin file's name; "" for other files.
QString markOf(const QString& fileName) {
    static const QRegularExpression pattern(
        QStringLiteral("^.+\\.(\\d+(?:-\\d+)?)\\.(?:gryt|origin)$"));
    const QRegularExpressionMatch m = pattern.match(fileName);
    return m.hasMatch() ? m.captured(1) : QString();
}

// completeBaseName drops only the last suffix, so "life.tar.gz" gives "life.tar"; for ".hidden" it
// is empty and the whole name is used instead.
QString worldPart(const QString& originalPath) {
    if (originalPath.isEmpty()) return QStringLiteral("Untitled");
    const QFileInfo info(originalPath);
    const QString base = info.completeBaseName();
    return base.isEmpty() ? info.fileName() : base;
}

// The origin file's path: a missing, oversized or unreadable one counts as untitled.
QString readOrigin(const QString& copyPath) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!readRegularFile(platform::localPath(RecoveryFolder::originFile(copyPath)), kMaxOriginSize,
                         bytes, error))
        return QString();
    const QString path = QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<qsizetype>(bytes.size()));
    // A relative path is also treated as untitled; only absolute paths are kept.
    return QDir::isAbsolutePath(path) ? path : QString();
}

// The world file's size in cells, checked as a load checks it before it touches a world;
// invalid with a reason when path holds no sound world.
QSize worldSizeOf(const QString& path, QString& reason) {
    auto header = std::make_unique<WorldFileHeader>();
    std::string error;
    if (!readWorldFileHeader(platform::localPath(path), *header, error)) {
        reason = QString::fromLocal8Bit(error);
        return QSize();
    }
    return QSize(header->width, header->height);
}

RecoveryCopy describe(const QString& path) {
    RecoveryCopy copy;
    copy.path = path;
    copy.originalPath = readOrigin(path);
    copy.name = copy.originalPath.isEmpty() ? RecoveryFolder::tr("Untitled")
                                            : QFileInfo(copy.originalPath).fileName();
    // The modification time is what leftOver sorts by, newest first.
    copy.time = QFileInfo(path).lastModified();
    copy.size = worldSizeOf(path, copy.reason);
    // A copy is damaged exactly when its header could not be read.
    copy.damaged = !copy.size.isValid();
    return copy;
}

} // namespace

// Cleaning the path makes "a/b/" and "a/b" one key in claims().
RecoveryFolder::RecoveryFolder(const QString& folder) : folder(QDir::cleanPath(folder)) {}

QString RecoveryFolder::originFile(const QString& copyPath) {
    // copyPath must end in the copy suffix: "x.12.gryt" becomes "x.12.origin".
    return copyPath.chopped(kCopySuffix.size()) + kOriginSuffix;
}

bool RecoveryFolder::isWorldFile(const QString& path) {
    QString reason;
    // An empty path is false without touching the disk.
    return !path.isEmpty() && worldSizeOf(path, reason).isValid();
}

QString RecoveryFolder::shownPath(const QString& originalPath) {
    QString shown = QDir::toNativeSeparators(originalPath);
    // Control characters such as a newline become U+FFFD, so a path cannot split a row or a
    // message into several lines.
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
    return shown;
}

bool RecoveryFolder::writeOrigin(const QString& copyPath, const QString& originalPath,
                                 std::string& error) {
    const QByteArray text = originalPath.toUtf8();
    const FilePiece piece{text.constData(), static_cast<size_t>(text.size())};
    return writeFileReplacing(platform::localPath(originFile(copyPath)), {&piece, 1}, error);
}

QString RecoveryFolder::ownMark() const {
    // Empty while this process holds no claim on this folder.
    const auto it = claims().find(folder);
    return it == claims().end() ? QString() : it->second.mark;
}

bool RecoveryFolder::hasFilesOf(const QString& mark) const {
    const QStringList filters = {QStringLiteral("*.") + mark + kCopySuffix,
                                 QStringLiteral("*.") + mark + kOriginSuffix};
    return !QDir(folder).entryList(filters, QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

std::vector<RecoveryCopy> RecoveryFolder::leftOver() const {
    const QDir dir(folder);
    const QString own = ownMark();
    const QDir::Filters files = QDir::Files | QDir::Hidden | QDir::System;
    std::vector<RecoveryCopy> copies;
    QSet<QString> marksWithFiles;
    const QStringList copyNames = dir.entryList({QStringLiteral("*") + kCopySuffix}, files);
    for (const QString& name : copyNames) {
        QString world, mark;
        if (!parseCopyName(name, world, mark)) continue;
        marksWithFiles.insert(mark);
        // A mark is recorded even when its copy is skipped, so its lock is left alone further
        // down; own copies and those of live processes are not offered.
        if (mark == own || FileLock::isBusy(dir.filePath(mark + kLockSuffix))) continue;
        copies.push_back(describe(dir.filePath(name)));
    }
    // The stable sort keeps the directory's order among copies with equal times.
    std::stable_sort(copies.begin(), copies.end(),
                     [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.time > b.time; });

    // A copy that never fitted (a full folder, a kill in between) left only its origin file.
    const QSet<QString> copySet(copyNames.begin(), copyNames.end());
    for (const QString& name : dir.entryList({QStringLiteral("*") + kOriginSuffix}, files)) {
        const QString mark = markOf(name);
        if (mark.isEmpty()) continue;
        const QString copy = name.chopped(kOriginSuffix.size()) + kCopySuffix;
        // An origin file is kept, and its mark counts as having files, when its copy exists or its
        // mark belongs to this process or a live one; otherwise it is deleted.
        if (copySet.contains(copy) || mark == own ||
            FileLock::isBusy(dir.filePath(mark + kLockSuffix))) {
            marksWithFiles.insert(mark);
            continue;
        }
        QFile::remove(dir.filePath(name));
    }

    // A process killed between claiming its mark and its first copy left only its lock file.
    for (const QString& name : dir.entryList({QStringLiteral("*") + kLockSuffix}, QDir::Files)) {
        const QString mark = name.chopped(kLockSuffix.size());
        if (mark == own || marksWithFiles.contains(mark)) continue;
        // A lock that can be taken belongs to no live process, so it is taken and released at
        // once; a held lock is left untouched.
        FileLock stale(dir.filePath(name));
        if (stale.tryLock() == FileLock::Result::Locked) stale.release();
    }
    return copies;
}

std::vector<RecoveryFolder::Failure>
RecoveryFolder::remove(const std::vector<RecoveryCopy>& copies) const {
    std::vector<Failure> failures;
    const QString own = ownMark();
    QSet<QString> emptied; // marks that may have nothing left
    // A copy that no longer exists counts as removed; Failure.index is the position in copies, and
    // the origin file is removed whatever happens.
    for (size_t i = 0; i < copies.size(); ++i) {
        QFile file(copies[i].path);
        if (file.exists() && !file.remove()) {
            failures.push_back({i, file.errorString()});
            continue;
        }
        QFile::remove(originFile(copies[i].path));
        const QString mark = markOf(QFileInfo(copies[i].path).fileName());
        if (!mark.isEmpty() && mark != own) emptied.insert(mark);
    }
    // Only other processes' marks are tracked: this process's own lock stays until removeOwn.
    if (emptied.isEmpty()) return failures;
    // One reading of the folder for all of them: a mark per file would make this quadratic.
    for (const QString& name : QDir(folder).entryList(
             {QStringLiteral("*") + kCopySuffix, QStringLiteral("*") + kOriginSuffix},
             QDir::Files | QDir::Hidden | QDir::System))
        emptied.remove(markOf(name));
    // Marks still holding a copy or origin file were taken out above; the locks of the rest are
    // taken and released.
    for (const QString& mark : emptied) {
        FileLock stale(QDir(folder).filePath(mark + kLockSuffix));
        if (stale.tryLock() == FileLock::Result::Locked) stale.release();
    }
    return failures;
}

bool RecoveryFolder::remove(const RecoveryCopy& copy, QString& error) const {
    const std::vector<Failure> failures = remove(std::vector<RecoveryCopy>{copy});
    if (failures.empty()) return true;
    error = failures.front().reason;
    return false;
}

QString RecoveryFolder::ownCopyPath(const QString& originalPath, QString& error) {
    // The first call makes the folder and tries the process id, then id-1 up to id-999: with old
    // files under 4711 the mark becomes 4711-1, a busy lock moves on to the next candidate, and a
    // failed lock stops with its error.
    QString mark = ownMark();
    if (mark.isEmpty()) {
        if (!QDir().mkpath(folder)) {
            error = RecoveryFolder::tr("cannot make the folder");
            return QString();
        }
        const QString pid = QString::number(::getpid());
        for (int n = 0; n < 1000 && mark.isEmpty(); ++n) {
            const QString candidate = n == 0 ? pid : pid + u'-' + QString::number(n);
            // Copies of an earlier process with this id: they are offered, not overwritten.
            if (hasFilesOf(candidate)) continue;
            auto lock = std::make_unique<FileLock>(QDir(folder).filePath(candidate + kLockSuffix));
            const FileLock::Result result = lock->tryLock();
            if (result == FileLock::Result::Failed) {
                error = lock->errorString();
                return QString();
            }
            if (result == FileLock::Result::Locked) {
                mark = candidate;
                // Stored so that later calls reuse this mark and the lock stays held.
                claims()[folder] = Claim{mark, std::move(lock)};
            }
        }
        if (mark.isEmpty()) {
            error = RecoveryFolder::tr("no free name");
            return QString();
        }
    }
    // "/w/glider.life" with mark "4711" gives folder/glider.4711.gryt, and an untitled world gives
    // Untitled.4711.gryt.
    return QDir(folder).filePath(worldPart(originalPath) + u'.' + mark + kCopySuffix);
}

void RecoveryFolder::removeOwn(const QString& copyPath) {
    QFile::remove(copyPath);
    QFile::remove(originFile(copyPath));
    const QString mark = ownMark();
    // Once the claim is dropped, the next ownCopyPath call claims a mark afresh.
    if (!mark.isEmpty() && !hasFilesOf(mark)) claims().erase(folder); // the lock goes with it
}
