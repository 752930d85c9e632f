#pragma once
#include <QString>
#include <QStringList>

/// A small profile (ini) file: "[Section]" lines and key=value lines. Section and key names
/// compare case-insensitively. Everything the program does not write (other keys, sections,
/// comments, blank lines and their order) is kept on save.
class IniFile {
  public:
    /// Loads the file; a missing file is an empty one.
    explicit IniFile(const QString& path);

    /// The value read leniently: leading white space, an optional sign, then decimal digits up
    /// to the first other character. A missing key or a value without digits gives defaultValue.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    /// The value as written in the file (trimmed), or defaultValue when the key is missing.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const;
    /// Sets the key, adding it (and its section) when missing. Takes effect on save().
    void writeString(const QString& section, const QString& key, const QString& value);

    /// Writes the file through a temporary file renamed over it (created when missing).
    /// False when that failed, or when an existing file could not be read at load: saving
    /// then would lose its other contents. errorString() tells why.
    bool save();
    QString errorString() const { return error; }

  private:
    int findSection(const QString& section) const;
    int sectionEnd(int header) const;
    int findKey(int header, const QString& key) const;

    QString path;
    QStringList lines;
    QString lineEnd = QStringLiteral("\n");
    bool unreadable = false; // the file exists but could not be read
    QString error;
};
