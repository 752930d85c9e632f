// Which language Gryt speaks: the setting, else the desktop's first language it has, else
// English.
#include "app/LanguageChooser.h"
#include <gtest/gtest.h>

TEST(LanguageChooserTest, SettingBeatsDesktopAndDesktopFallsBackToEnglish) {
    const struct {
        const char* setting;
        QStringList desktop;
        const char* code;
    } cases[] = {
        // Nothing asked for, or C: English, the texts as written.
        {"", {}, ""},
        {"", {"C"}, ""},
        {"", {"en-US", "de-DE"}, ""},
        // The desktop's forms of one language.
        {"", {"de-DE", "de"}, "de"},
        {"", {"de_AT.UTF-8"}, "de"},
        {"", {"fr-CA"}, "fr"},
        {"", {"pt-PT"}, "pt_BR"},
        {"", {"pt-BR"}, "pt_BR"},
        {"", {"zh-Hans-CN", "zh-CN", "zh"}, "zh_CN"},
        {"", {"zh_CN.UTF-8"}, "zh_CN"},
        {"", {"sr@latin"}, ""},
        // Traditional Chinese is not Simplified Chinese; the next wanted language is taken.
        {"", {"zh-Hant-TW", "ja-JP"}, "ja"},
        // A language Gryt lacks passes to the next; English ahead of one it has wins.
        {"", {"nl-NL", "ru-RU"}, "ru"},
        {"", {"en-GB", "pl-PL"}, ""},
        // The setting wins, English included; one Gryt does not know is no setting.
        {"es", {"de-DE"}, "es"},
        {"en", {"de-DE"}, ""},
        {"xx", {"pl-PL"}, "pl"},
        {"de_DE", {"ja-JP"}, "ja"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " / " + c.desktop.join(',').toStdString());
        EXPECT_EQ(LanguageChooser::choose(QString::fromLatin1(c.setting), c.desktop),
                  QString::fromLatin1(c.code));
    }
}
