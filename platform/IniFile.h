#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <vector>

/// A small profile (ini) file: "[Section]" lines and key=value lines. Section and key names
/// compare case-insensitively. The file is kept as the bytes it was read as: only the lines of
/// keys the program writes change, and every other byte (other keys and sections, comments,
/// text in any encoding, line ends, a byte order mark, the lack of a final line end) is
/// written back exactly.
class IniFile {
    Q_DECLARE_TR_FUNCTIONS(IniFile)

  public:
    /// Loads the file; a missing file is an empty one. Only a regular file is read, without
    /// ever waiting on it; anything else (a pipe, a device, a folder, a file too large to be
    /// settings) reads as empty and is never overwritten.
    explicit IniFile(const QString& path);

    /// The value read leniently: leading white space, an optional sign, then decimal digits up
    /// to the first other character. A missing key or a value without digits gives defaultValue.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    /// The value as written in the file (trimmed, read as UTF-8), or defaultValue when the key
    /// is missing.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const;
    /// Sets the key, adding it (and its section) when missing. Takes effect on save().
    void writeString(const QString& section, const QString& key, const QString& value);

    /// Writes the file through an AtomicFile (created when missing), so that a failed write
    /// (a full disk) leaves the old file as it was. A symbolic link stays, and the file it
    /// leads to is replaced; a replaced file keeps its permissions. False when that failed,
    /// or when an existing file could not be read at load: saving then would lose its other
    /// contents. errorString() tells why.
    bool save();
    QString errorString() const { return error; }

    /// Larger files are not taken for settings.
    static constexpr qint64 maxSize = 16 << 20;

  private:
    struct Line {
        QByteArray text; // without its line end
        QByteArray end;  // "\n", "\r\n", or empty for a last line without one
    };

    int findSection(const QString& section) const;
    int sectionEnd(int header) const;
    int findKey(int header, const QString& key) const;
    void insertLine(int at, const QByteArray& text);

    QString path;
    QByteArray byteOrderMark; // kept as found at the start of the file
    std::vector<Line> lines;
    bool unreadable = false; // the file exists but could not be read
    QString reason;          // why it could not be read
    QString error;
};
