#include "app/RecoveryFolder.h"
#include "core/Grytadmin.h"
#include "core/RegularFile.h"
#include "core/Worldfile.h"
#include "platform/FileLock.h"
#include "platform/LocalPath.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
    static const QRegularExpression pattern(QStringLiteral("^(.+)\\.(\\d+(?:-\\d+)?)\\.gryt$"));
    const QRegularExpressionMatch m = pattern.match(fileName);
    if (!m.hasMatch()) return false;
    world = m.captured(1);
    mark = m.captured(2);
    return true;
}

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
    return QDir::isAbsolutePath(path) ? path : QString();
}

// The world file's size in cells, checked as a load checks it before it touches a world;
// invalid with a reason when path holds no sound world.
QSize worldSizeOf(const QString& path, QString& reason) {
    auto header = std::make_unique<WorldFileHeader>();
    WorldFileReader reader;
    std::string error;
    const GrytAdmin scratch(nullptr); // what an old-format file would be upgraded against
    if (!reader.open(platform::localPath(path), scratch, *header, error)) {
        reason = QString::fromLocal8Bit(error);
        return QSize();
    }
    return QSize(header->width, header->height);
}

RecoveryCopy describe(const QString& path) {
    RecoveryCopy copy;
    copy.path = path;
    copy.originalPath = readOrigin(path);
    copy.name = copy.originalPath.isEmpty() ? QStringLiteral("Untitled")
                                            : QFileInfo(copy.originalPath).fileName();
    copy.time = QFileInfo(path).lastModified();
    copy.size = worldSizeOf(path, copy.reason);
    copy.damaged = !copy.size.isValid();
    return copy;
}

} // namespace

RecoveryFolder::RecoveryFolder(const QString& folder) : folder(QDir::cleanPath(folder)) {}

QString RecoveryFolder::originFile(const QString& copyPath) {
    return copyPath.chopped(kCopySuffix.size()) + kOriginSuffix;
}

bool RecoveryFolder::isWorldFile(const QString& path) {
    QString reason;
    return !path.isEmpty() && worldSizeOf(path, reason).isValid();
}

QString RecoveryFolder::shownPath(const QString& originalPath) {
    QString shown = QDir::toNativeSeparators(originalPath);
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
    std::vector<RecoveryCopy> copies;
    QStringList marksWithCopies;
    for (const QString& name : dir.entryList({QStringLiteral("*") + kCopySuffix},
                                             QDir::Files | QDir::Hidden | QDir::System)) {
        QString world, mark;
        if (!parseCopyName(name, world, mark)) continue;
        marksWithCopies.append(mark);
        if (mark == own || FileLock::isBusy(dir.filePath(mark + kLockSuffix))) continue;
        copies.push_back(describe(dir.filePath(name)));
    }
    std::stable_sort(copies.begin(), copies.end(),
                     [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.time > b.time; });

    // A process killed between claiming its mark and its first copy left only its lock file.
    for (const QString& name : dir.entryList({QStringLiteral("*") + kLockSuffix}, QDir::Files)) {
        const QString mark = name.chopped(kLockSuffix.size());
        if (mark == own || marksWithCopies.contains(mark) || hasFilesOf(mark)) continue;
        FileLock stale(dir.filePath(name));
        if (stale.tryLock() == FileLock::Result::Locked) stale.release();
    }
    return copies;
}

bool RecoveryFolder::remove(const RecoveryCopy& copy, QString& error) const {
    QFile file(copy.path);
    if (file.exists() && !file.remove()) {
        error = file.errorString();
        return false;
    }
    QFile::remove(originFile(copy.path));
    QString world, mark;
    if (parseCopyName(QFileInfo(copy.path).fileName(), world, mark) && mark != ownMark() &&
        !hasFilesOf(mark)) {
        FileLock stale(QDir(folder).filePath(mark + kLockSuffix));
        if (stale.tryLock() == FileLock::Result::Locked) stale.release();
    }
    return true;
}

QString RecoveryFolder::ownCopyPath(const QString& originalPath, QString& error) {
    QString mark = ownMark();
    if (mark.isEmpty()) {
        if (!QDir().mkpath(folder)) {
            error = QStringLiteral("cannot make the folder");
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
                claims()[folder] = Claim{mark, std::move(lock)};
            }
        }
        if (mark.isEmpty()) {
            error = QStringLiteral("no free name");
            return QString();
        }
    }
    return QDir(folder).filePath(worldPart(originalPath) + u'.' + mark + kCopySuffix);
}

void RecoveryFolder::removeOwn(const QString& copyPath) {
    QFile::remove(copyPath);
    QFile::remove(originFile(copyPath));
    const QString mark = ownMark();
    if (!mark.isEmpty() && !hasFilesOf(mark)) claims().erase(folder); // the lock goes with it
}
