#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

/// The language Gryt speaks: the one chosen in Gryt4.ini (`Language` in [Gryt]) when it is one
/// of Gryt's, else the desktop's first that is, else English, the language of the texts in the
/// code. It installs Gryt's translation and Qt's own for that language, before any window is
/// made; a new choice counts from the next start.
class LanguageChooser {
  public:
    struct Language {
        QString code; // as the files are named: gryt_<code>.qm
        QString name; // in the language itself
    };

    /// The languages besides English, in the order Help › Language lists them.
    static const std::vector<Language>& languages();

    /// The code to speak: setting when it names one of the languages ("en" for English),
    /// else the first of desktop (QLocale::uiLanguages(), most wanted first) that does, up to
    /// the first English one; empty for English.
    static QString choose(const QString& setting, const QStringList& desktop);

    LanguageChooser();
    ~LanguageChooser();
    LanguageChooser(const LanguageChooser&) = delete;
    LanguageChooser& operator=(const LanguageChooser&) = delete;

    /// Installs the language for the program in programDir: its Gryt4.ini's choice, else the
    /// desktop's. False as install() is.
    bool installFor(const QString& programDir);

    /// Installs the translations of code into the application: Gryt's from folder, Qt's from
    /// Qt's own folder. Empty code installs none. False when Gryt's file is missing or
    /// unreadable; the texts then stay English.
    bool install(const QString& code, const QString& folder);

  private:
    std::unique_ptr<QTranslator> gryt;
    std::unique_ptr<QTranslator> qt;
};
