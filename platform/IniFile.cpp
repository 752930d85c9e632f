#include "platform/IniFile.h"
#include "core/AtomicFile.h"
#include "core/RegularFile.h"
#include "platform/LocalPath.h"
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

// The name of a "[name]" line, or a null array for any other line.
QByteArray headerName(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    if (!t.startsWith('[')) return QByteArray();
    const qsizetype close = t.indexOf(']');
    if (close < 0) return QByteArray();
    const QByteArray name = t.mid(1, close - 1).trimmed();
    return name.isNull() ? QByteArray("") : name;
}

bool isComment(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    return t.startsWith(';') || t.startsWith('#');
}

// Names are ASCII; other bytes must match exactly.
bool sameName(const QByteArray& a, const QString& b) {
    return a.compare(b.toUtf8(), Qt::CaseInsensitive) == 0;
}

QString valueOf(const QByteArray& line) {
    QByteArray v = line.mid(line.indexOf('=') + 1).trimmed();
    // A value written in quotes reads without them, as the Windows profile functions do.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return QString::fromUtf8(v);
}

// The file a symbolic link at path leads to, through a chain of links too and also when that
// file is not there yet; path itself when it is no link or the chain does not end.
std::string linkTarget(const std::string& original) {
    std::string path = original;
    for (int depth = 0; depth < 40; ++depth) {
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
        if (n <= 0) return path;
        if (static_cast<size_t>(n) == sizeof buffer) break;
        std::string next(buffer, static_cast<size_t>(n));
        const size_t slash = path.rfind('/');
        if (next.front() != '/' && slash != std::string::npos) next.insert(0, path, 0, slash + 1);
        path = std::move(next);
    }
    return original;
}

} // namespace

IniFile::IniFile(const QString& path) : path(path) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!readRegularFile(platform::localPath(path), maxSize, bytes, why)) {
        // A missing file is an empty one; anything else there must not be overwritten.
        if (QFileInfo::exists(path)) {
            unreadable = true;
            reason = QString::fromLocal8Bit(why);
        }
        return;
    }
    QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
    if (data.startsWith(kByteOrderMark)) {
        byteOrderMark = kByteOrderMark;
        data.remove(0, kByteOrderMark.size());
    }
    qsizetype at = 0;
    while (at < data.size()) {
        const qsizetype newline = data.indexOf('\n', at);
        if (newline < 0) {
            lines.push_back({data.mid(at), QByteArray()});
            break;
        }
        Line line{data.mid(at, newline - at), QByteArrayLiteral("\n")};
        if (line.text.endsWith('\r')) {
            line.text.chop(1);
            line.end = QByteArrayLiteral("\r\n");
        }
        lines.push_back(std::move(line));
        at = newline + 1;
    }
}

int IniFile::findSection(const QString& section) const {
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const QByteArray name = headerName(lines[i].text);
        if (!name.isNull() && sameName(name, section)) return i;
    }
    return -1;
}

int IniFile::sectionEnd(int header) const {
    int i = header + 1;
    while (i < static_cast<int>(lines.size()) && headerName(lines[i].text).isNull())
        ++i;
    return i;
}

int IniFile::findKey(int header, const QString& key) const {
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const QByteArray& line = lines[i].text;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0 || isComment(line)) continue;
        if (sameName(line.left(eq).trimmed(), key)) return i;
    }
    return -1;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const int header = findSection(section);
    if (header < 0) return defaultValue;
    const int line = findKey(header, key);
    if (line < 0) return defaultValue;
    return valueOf(lines[line].text);
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    const QString value = readString(section, key);
    qsizetype i = 0;
    while (i < value.size() && value[i].isSpace())
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == QLatin1Char('-') || value[i] == QLatin1Char('+')))
        negative = value[i++] == QLatin1Char('-');
    long long n = 0;
    bool digits = false;
    for (; i < value.size() && value[i] >= QLatin1Char('0') && value[i] <= QLatin1Char('9'); ++i) {
        digits = true;
        // Saturate instead of overflowing on absurdly long numbers.
        if (n <= INT_MAX) n = n * 10 + (value[i].unicode() - '0');
    }
    if (!digits) return defaultValue;
    if (negative) n = -n;
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return static_cast<int>(n);
}

// A new line ends like the line before it. After a last line without a line end, that line
// gets one and the new line goes without, so the file still ends as it did.
void IniFile::insertLine(int at, const QByteArray& text) {
    QByteArray end = QByteArrayLiteral("\n");
    for (const Line& line : lines) {
        if (!line.end.isEmpty()) {
            end = line.end; // the file's first line end, for lack of a nearer one
            break;
        }
    }
    if (at > 0) {
        Line& before = lines[at - 1];
        if (before.end.isEmpty()) {
            before.end = end;
            end.clear();
        } else {
            end = before.end;
        }
    }
    lines.insert(lines.begin() + at, Line{text, end});
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    // A line break inside the value would split the line.
    QString clean = value;
    clean.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray entry = (key + QLatin1Char('=') + clean).toUtf8();

    const int header = findSection(section);
    if (header < 0) {
        insertLine(static_cast<int>(lines.size()),
                   (QLatin1Char('[') + section + QLatin1Char(']')).toUtf8());
        insertLine(static_cast<int>(lines.size()), entry);
        return;
    }
    const int line = findKey(header, key);
    if (line >= 0) {
        lines[line].text = entry; // its line end stays
        return;
    }
    // New keys go after the section's last non-blank line, so blank separators stay put.
    int at = sectionEnd(header);
    while (at > header + 1 && lines[at - 1].text.trimmed().isEmpty())
        --at;
    insertLine(at, entry);
}

bool IniFile::save() {
    if (unreadable) {
        // The caller names the file; say why it is left alone.
        error = IniFile::tr("it could not be read (%1), so it is not overwritten").arg(reason);
        return false;
    }
    QByteArray data = byteOrderMark;
    for (const Line& line : lines)
        data += line.text + line.end;
    // The file as the user keeps it: a link stays and the file it names is replaced, and
    // the file keeps its permissions.
    const std::string target = linkTarget(platform::localPath(path));
    struct stat old = {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    AtomicFile file;
    if (!file.open(target) || (existed && !file.setPermissions(old.st_mode)) ||
        !file.write(data.constData(), static_cast<size_t>(data.size())) || !file.commit()) {
        error = QString::fromLocal8Bit(file.errorString());
        return false;
    }
    error.clear();
    return true;
}
