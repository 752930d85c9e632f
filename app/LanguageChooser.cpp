/*
 * Picks a language code from the setting, else from the desktop's languages through match and
 * matches. install then loads Gryt's translation and Qt's for that code. The chooser owns both
 * translators and removes them from the application when it is destroyed.
 */
#include "app/LanguageChooser.h"
#include "app/UserFiles.h"
#include "platform/IniFile.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

const std::vector<LanguageChooser::Language>& LanguageChooser::languages() {
    static const std::vector<Language> list = {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
    };
    return list;
}

namespace {

// One desktop language against one of ours. Desktops name them "de-DE", "de_DE.UTF-8",
// "zh-Hans-CN"; Portuguese of any country reads Brazilian better than none, while Chinese
// other than the simplified script does not read Simplified Chinese.
bool matches(QString wanted, const QString& code) {
    // Strips the encoding and modifier and unifies separators: "de-DE" and "de_DE.UTF-8" both
    // become "de_DE".
    wanted = wanted.section(u'.', 0, 0).section(u'@', 0, 0).replace(u'-', u'_');
    if (wanted.compare(code, Qt::CaseInsensitive) == 0) return true;
    const QString language = wanted.section(u'_', 0, 0).toLower();
    // Chinese needs the simplified script: "zh_Hans_CN" and "zh_SG" match, "zh_TW" does not.
    if (code == QLatin1String("zh_CN"))
        return language == QLatin1String("zh") &&
               (wanted.contains(QLatin1String("Hans"), Qt::CaseInsensitive) ||
                wanted.endsWith(QLatin1String("_SG"), Qt::CaseInsensitive));
    // "pt_PT" gives pt, so any Portuguese takes the Brazilian translation.
    if (code == QLatin1String("pt_BR")) return language == QLatin1String("pt");
    // Any country of the language: "de_AT" gives "de".
    return language == code;
}

QString match(const QString& wanted) {
    for (const LanguageChooser::Language& language : LanguageChooser::languages())
        if (matches(wanted, language.code)) return language.code;
    return QString();
}

} // namespace

QString LanguageChooser::choose(const QString& setting, const QStringList& desktop) {
    // English chosen is English whatever the desktop says.
    if (setting == QLatin1String("en")) return QString();
    // A setting that names none of the languages is passed over, and the desktop decides.
    if (!setting.isEmpty())
        for (const Language& language : languages())
            if (setting == language.code) return language.code;
    // Earlier desktop entries win: ["fr-CA", "de"] gives "fr", while ["en-GB", "de"] gives
    // English.
    for (const QString& wanted : desktop) {
        // English is no translation: a desktop that wants it first gets it.
        if (wanted.startsWith(QLatin1String("en"), Qt::CaseInsensitive) ||
            wanted == QLatin1String("C"))
            return QString();
        if (const QString code = match(wanted); !code.isEmpty()) return code;
    }
    return QString();
}

LanguageChooser::LanguageChooser() = default;

LanguageChooser::~LanguageChooser() {
    if (gryt) QCoreApplication::removeTranslator(gryt.get());
    if (qt) QCoreApplication::removeTranslator(qt.get());
}

// Reads only the Language key of [Gryt] from the user's settings file; an absent key reads as
// empty and leaves the choice to the desktop.
bool LanguageChooser::installFor(const QString& programDir) {
    const UserFiles files(programDir);
    const IniFile ini(files.settingsFile());
    const QString setting =
        ini.readString(QStringLiteral("Gryt"), QStringLiteral("Language"), QString());
    return install(choose(setting, QLocale::system().uiLanguages()), files.translationsFolder());
}

bool LanguageChooser::install(const QString& code, const QString& folder) {
    // English needs no translator and counts as success.
    if (code.isEmpty()) return true;
    auto own = std::make_unique<QTranslator>();
    // Gryt's own file decides; when it fails to load, nothing is installed, not even Qt's
    // translation.
    if (!own->load(QStringLiteral("gryt_") + code, folder)) return false;
    // Qt's own texts are welcome but not needed: without them its buttons stay English.
    auto qtTexts = std::make_unique<QTranslator>();
    if (qtTexts->load(QStringLiteral("qtbase_") + code,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexts.get());
        qt = std::move(qtTexts);
    }
    // Installed after Qt's, so it is consulted first: Qt searches translators in the reverse order
    // of their installation.
    QCoreApplication::installTranslator(own.get());
    gryt = std::move(own);
    return true;
}
