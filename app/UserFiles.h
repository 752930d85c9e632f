#pragma once
#include <QString>

/// Where the program keeps its own files. The settings file and the untitled world belong to
/// the user: $XDG_CONFIG_HOME/gryt/Gryt4.ini and $XDG_DATA_HOME/gryt/Default.gryt (by default
/// under ~/.config and ~/.local/share), because the program's folder may be read-only and a
/// build folder is thrown away. Portable mode: when a Gryt4.ini lies beside the program at
/// start, both files stay beside the program. The help pages, the example worlds and the
/// translations are the program's: Help/, Examples/ and translations/ beside it (a build
/// folder, a portable copy), else the installed share/gryt/Help, share/gryt/examples and
/// share/gryt/translations. Recovery copies of worlds go to $XDG_STATE_HOME/gryt/recovery (by
/// default ~/.local/state), or in portable mode to Recovery/ beside the program; the previous
/// versions of saved worlds beside them, to $XDG_STATE_HOME/gryt/versions, or Versions/
/// beside the program.
class UserFiles {
  public:
    /// Decides once, from the program's folder and the environment as they are now.
    explicit UserFiles(const QString& programDir);

    bool isPortable() const { return portable; }
    /// Gryt4.ini.
    QString settingsFile() const { return settings; }
    /// Default.gryt, the untitled world.
    QString defaultWorld() const { return world; }
    /// The lock file beside Default.gryt that the Gryt owning it holds.
    QString defaultWorldLock() const;
    /// The folder of recovery copies.
    QString recoveryFolder() const { return recovery; }
    /// The folder of previous versions of world files.
    QString versionsFolder() const { return versions; }
    /// The path of a help page; the first folder that exists, else the one beside the program.
    QString helpPage(const QString& page) const { return help + u'/' + page; }
    /// The folder of the example worlds; the first that exists, else the one beside the program.
    QString examplesFolder() const { return examples; }
    /// The folder of the compiled translations (gryt_<code>.qm); the first that exists, else
    /// the one beside the program.
    QString translationsFolder() const { return translations; }

    /// Creates the folder that file goes into, with its parents; true when it exists now.
    static bool makeFolderFor(const QString& file);
    /// An XDG base folder: the variable when it holds an absolute path, else fallback under
    /// the home folder (relative or empty values are ignored, as the XDG rules say).
    static QString baseFolder(const char* variable, const QString& fallbackUnderHome);

  private:
    /// besideName beside the program, else installedName in the installed share/gryt, else
    /// the first.
    static QString programFolder(const QString& programDir, const QString& besideName,
                                 const QString& installedName);

    bool portable = false;
    QString settings;
    QString world;
    QString recovery;
    QString versions;
    QString help;
    QString examples;
    QString translations;
};
