#include "platform/IniFile.h"
#include <QFile>
#include <QSaveFile>
#include <climits>

namespace {

// The name of a "[name]" line, or a null string for any other line.
QString headerName(const QString& line) {
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('['))) return QString();
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0) return QString();
    return t.mid(1, close - 1).trimmed();
}

bool isComment(const QString& line) {
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

bool sameName(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QString valueOf(const QString& line) {
    QString v = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    // A value written in quotes reads without them, as the Windows profile functions do.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
        v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

} // namespace

IniFile::IniFile(const QString& path) : path(path) {
    QFile file(path);
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable = true;
        error = file.errorString();
        return;
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    if (text.contains(QLatin1String("\r\n"))) lineEnd = QStringLiteral("\r\n");
    lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast(); // the final line end
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
}

int IniFile::findSection(const QString& section) const {
    for (int i = 0; i < lines.size(); ++i) {
        const QString name = headerName(lines[i]);
        if (!name.isNull() && sameName(name, section)) return i;
    }
    return -1;
}

int IniFile::sectionEnd(int header) const {
    int i = header + 1;
    while (i < lines.size() && headerName(lines[i]).isNull())
        ++i;
    return i;
}

int IniFile::findKey(int header, const QString& key) const {
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const QString& line = lines[i];
        const qsizetype eq = line.indexOf(QLatin1Char('='));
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
    return valueOf(lines[line]);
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

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    // A line break inside the value would split the line.
    QString clean = value;
    clean.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString entry = key + QLatin1Char('=') + clean;

    const int header = findSection(section);
    if (header < 0) {
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(entry);
        return;
    }
    const int line = findKey(header, key);
    if (line >= 0) {
        lines[line] = entry;
        return;
    }
    // New keys go after the section's last non-blank line, so blank separators stay put.
    int at = sectionEnd(header);
    while (at > header + 1 && lines[at - 1].trimmed().isEmpty())
        --at;
    lines.insert(at, entry);
}

bool IniFile::save() {
    if (unreadable) {
        error =
            QStringLiteral("The file %1 could not be read, so it is not overwritten.").arg(path);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    QString text;
    for (const QString& line : lines)
        text += line + lineEnd;
    file.write(text.toUtf8());
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    error.clear();
    return true;
}
