/*
 * Works out every path once, at construction. A Gryt4.ini beside the program puts the settings,
 * the untitled world and the recovery and versions folders beside it; otherwise they go under the
 * XDG base folders that baseFolder resolves. The help, examples and translations folders are
 * chosen by programFolder either way.
 */
#include "app/UserFiles.h"
#include <QDir>
#include <QFileInfo>

UserFiles::UserFiles(const QString& programDir) {
    const QString besideProgram = programDir + QStringLiteral("/Gryt4.ini");
    portable = QFileInfo::exists(besideProgram);
    if (portable) {
        settings = besideProgram;
        world = programDir + QStringLiteral("/Default.gryt");
        recovery = programDir + QStringLiteral("/Recovery");
        versions = programDir + QStringLiteral("/Versions");
    } else {
        settings = baseFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) +
                   QStringLiteral("/gryt/Gryt4.ini");
        world = baseFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) +
                QStringLiteral("/gryt/Default.gryt");
        const QString state = baseFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
        recovery = state + QStringLiteral("/gryt/recovery");
        versions = state + QStringLiteral("/gryt/versions");
    }
    help = programFolder(programDir, QStringLiteral("Help"), QStringLiteral("Help"));
    examples = programFolder(programDir, QStringLiteral("Examples"), QStringLiteral("examples"));
    translations =
        programFolder(programDir, QStringLiteral("translations"), QStringLiteral("translations"));
}

QString UserFiles::programFolder(const QString& programDir, const QString& besideName,
                                 const QString& installedName) {
    // Installed as <prefix>/bin/gryt with its folders in <prefix>/share/gryt.
    const QString beside = programDir + u'/' + besideName;
    const QString installed =
        QDir::cleanPath(programDir + QStringLiteral("/../share/gryt/") + installedName);
    // The folder beside the program wins whenever it exists, and so does its path when neither
    // exists. The installed one is taken only when it alone exists. Example: programDir /usr/bin
    // with no /usr/bin/Help but a /usr/share/gryt/Help gives /usr/share/gryt/Help.
    return !QFileInfo(beside).isDir() && QFileInfo(installed).isDir() ? installed : beside;
}

QString UserFiles::defaultWorldLock() const {
    // Not Default.gryt itself: every save renames a new file over it. Hidden, as it is only
    // there while Gryt runs.
    return QFileInfo(world).absolutePath() + QStringLiteral("/.Default.gryt.lock");
}

bool UserFiles::makeFolderFor(const QString& file) {
    return QDir().mkpath(QFileInfo(file).absolutePath());
}

QString UserFiles::baseFolder(const char* variable, const QString& fallbackUnderHome) {
    const QString value = qEnvironmentVariable(variable);
    // Unset, empty or relative values fall back to the home folder: XDG_STATE_HOME=state gives
    // $HOME/.local/state.
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
    return QDir::homePath() + u'/' + fallbackUnderHome;
}
