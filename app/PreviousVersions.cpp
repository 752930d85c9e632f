/*
 * Keeps copies of world files before they are replaced. keep reads the old file and skips it when
 * it equals that file's newest version. Otherwise it writes the copy and its origin file under a
 * fresh number, gives the copy the old file's times, and prunes. list rebuilds every version from
 * the names and origin files in the folder, so the folder is the only state, and every program
 * sharing it sees the same list.
 */
#include "app/PreviousVersions.h"
#include "core/AtomicFile.h"
#include "core/RegularFile.h"
#include "platform/LocalPath.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>

namespace {

const QString kVersionSuffix = QStringLiteral(".gryt");
const QString kOriginSuffix = QStringLiteral(".origin");
constexpr uint64_t kMaxOriginSize = 64 * 1024; // a path, nothing more

QString originFile(const QString& versionPath) {
    // "w.17.gryt" gives "w.17.origin".
    return versionPath.chopped(kVersionSuffix.size()) + kOriginSuffix;
}

// The number in a version's file name; 0 for other files.
qint64 numberOf(const QString& fileName) {
    // Up to 18 digits, so the number fits a qint64; "a.b.42.gryt" gives 42, "a.gryt" gives 0.
    static const QRegularExpression pattern(QStringLiteral("^.+\\.(\\d{1,18})\\.gryt$"));
    const QRegularExpressionMatch m = pattern.match(fileName);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

// The origin file's path: a missing, oversized or unreadable one gives "".
QString readOrigin(const QString& versionPath) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!readRegularFile(platform::localPath(originFile(versionPath)), kMaxOriginSize, bytes,
                         error))
        return QString();
    const QString path = QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<qsizetype>(bytes.size()));
    // A relative path counts as lost, like a missing origin file.
    return QDir::isAbsolutePath(path) ? path : QString();
}

QString worldPart(const QString& originalPath) {
    const QFileInfo info(originalPath);
    const QString base = info.completeBaseName();
    // "/w/My.world.gryt" gives "My.world"; ".gryt" gives "Unknown".
    return base.isEmpty() ? QStringLiteral("Unknown") : base;
}

void removeVersion(const PreviousVersion& version) {
    QFile::remove(version.path);
    QFile::remove(originFile(version.path));
}

bool sameBytes(const QString& path, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> other;
    std::string error;
    // The size limit is bytes.size(), so a larger file fails the read and counts as different.
    return readRegularFile(platform::localPath(path), bytes.size(), other, error) && other == bytes;
}

QString located(const QString& path, const QString& reason) {
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

} // namespace

PreviousVersions::PreviousVersions(const QString& folder, int perFile, qint64 budget)
    : folder(QDir::cleanPath(folder)), perFile(perFile), budget(budget) {}

void PreviousVersions::setLimits(int files, qint64 bytes) {
    perFile = files;
    budget = bytes;
}

std::vector<PreviousVersion> PreviousVersions::list(const QString& worldFile) const {
    const QString wanted =
        worldFile.isEmpty() ? QString() : QFileInfo(worldFile).absoluteFilePath();
    std::vector<PreviousVersion> versions;
    const QDir dir(folder);
    for (const QFileInfo& info :
         dir.entryInfoList({QStringLiteral("*") + kVersionSuffix}, QDir::Files | QDir::Hidden)) {
        PreviousVersion version;
        version.number = numberOf(info.fileName());
        if (version.number == 0) continue;
        version.path = info.filePath();
        version.originalPath = readOrigin(version.path);
        // When a file is asked for, versions whose origin is lost are left out as well.
        if (!wanted.isEmpty() && version.originalPath != wanted) continue;
        version.name = version.originalPath.isEmpty() ? PreviousVersions::tr("Unknown")
                                                      : QFileInfo(version.originalPath).fileName();
        version.time = info.lastModified();
        version.bytes = info.size();
        versions.push_back(std::move(version));
    }
    std::sort(
        versions.begin(), versions.end(),
        [](const PreviousVersion& a, const PreviousVersion& b) { return a.number > b.number; });
    return versions;
}

bool PreviousVersions::keep(const QString& worldFile, QString& error) {
    const QFileInfo info(worldFile);
    // Nothing is replaced; a folder or a device the save itself refuses.
    if (!info.exists() || !info.isFile()) return true;
    // Checked before reading, so an oversized file is refused without being read.
    if (info.size() > budget) {
        const QString room =
            QLocale::c().formattedDataSize(budget, 0, QLocale::DataSizeTraditionalFormat);
        error = located(
            worldFile,
            PreviousVersions::tr("larger than the %1 kept for previous versions").arg(room));
        return false;
    }
    const QString original = info.absoluteFilePath();
    const std::string source = platform::localPath(worldFile);
    struct stat old {};
    std::vector<uint8_t> bytes;
    std::string why;
    // The old file's times are taken now, before anything changes, and set on the copy further on.
    if (::stat(source.c_str(), &old) != 0 ||
        !readRegularFile(source, static_cast<uint64_t>(budget), bytes, why)) {
        error = located(worldFile, why.empty() ? PreviousVersions::tr("cannot be read")
                                               : QString::fromLocal8Bit(why));
        return false;
    }

    // Every version in the folder, not only this file's, since the budget covers them all.
    std::vector<PreviousVersion> versions = list();
    const auto newest = std::find_if(versions.begin(), versions.end(),
                                     [&](const auto& v) { return v.originalPath == original; });
    // Only the newest version of this file is compared; bytes equal to an older version still make
    // a new one.
    if (newest != versions.end() && newest->bytes == static_cast<qint64>(bytes.size()) &&
        sameBytes(newest->path, bytes))
        return true; // already kept: an unchanged world saved again

    if (!QDir().mkpath(folder)) {
        error = located(folder, PreviousVersions::tr("cannot make the folder"));
        return false;
    }
    // Numbered after every version there, so a clock set back never makes a new one "older".
    qint64 number = QDateTime::currentMSecsSinceEpoch();
    // front() has the largest number, because list sorts newest first.
    if (!versions.empty()) number = std::max(number, versions.front().number + 1);
    QString path;
    // Steps past names already taken, for the copy and its origin file alike, such as those of
    // another Gryt sharing the folder.
    do {
        path = QDir(folder).filePath(worldPart(original) + u'.' + QString::number(number++) +
                                     kVersionSuffix);
    } while (QFileInfo::exists(path) || QFileInfo::exists(originFile(path)));

    const QByteArray originText = original.toUtf8();
    const FilePiece content{bytes.data(), bytes.size()};
    const FilePiece origin{originText.constData(), static_cast<size_t>(originText.size())};
    if (!writeFileReplacing(platform::localPath(path), {&content, 1}, why) ||
        !writeFileReplacing(platform::localPath(originFile(path)), {&origin, 1}, why)) {
        QFile::remove(path);
        error = located(path, QString::fromLocal8Bit(why));
        return false;
    }
    // The list shows when that content was saved, not when it was put aside.
    const timespec times[2] = {old.st_atim, old.st_mtim};
    ::utimensat(AT_FDCWD, platform::localPath(path).c_str(), times, 0);

    PreviousVersion kept;
    kept.path = path;
    kept.originalPath = original;
    kept.bytes = static_cast<qint64>(bytes.size());
    // number was incremented once past the name used.
    kept.number = number - 1;
    // Put first so prune treats it as the newest, whatever its time; prune reads only its path,
    // origin and size.
    versions.insert(versions.begin(), kept);
    prune(std::move(versions));
    return true;
}

void PreviousVersions::prune(std::vector<PreviousVersion> versions) const {
    // Newest first: once the budget is spent, every older version goes.
    std::map<QString, int> perOrigin;
    qint64 total = 0;
    bool full = false;
    for (const PreviousVersion& version : versions) {
        // Counted even when spared, so a spared version takes one of its file's perFile places.
        const int count = ++perOrigin[version.originalPath];
        if (version.path == spared) {
            // A spared version is never removed, but its bytes still use up the budget.
            total += version.bytes;
            continue;
        }
        // Once set, full stays set. With a budget of 100 and sizes 40, 50, 30, 20, newest first,
        // 30 takes the total to 120, and both 30 and 20 are removed.
        full = full || total + version.bytes > budget;
        // A version beyond perFile is removed without using the budget, so it never helps fill it.
        if (full || count > perFile)
            removeVersion(version);
        else
            total += version.bytes;
    }
}
