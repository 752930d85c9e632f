// Help › Language: the languages in their own names, the choice kept in Gryt4.ini only once
// made, and counting from the next start.
#include "app/LanguageMenu.h"
#include "app/Unit1.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/ProgramTest.h"
#include <QMenu>

namespace {

// Returns the Language menu item whose shown text matches exactly, or null when none does.
QAction* item(const QString& text) {
    for (QAction* a : Form1->languageMenu->Language1->actions())
        if (a->text() == text) return a;
    return nullptr;
}

// Collects the texts of the checked items in menu order; empty means no language has been chosen
// and the desktop decides.
QStringList checkedItems() {
    QStringList checked;
    for (QAction* a : Form1->languageMenu->Language1->actions())
        if (a->isChecked()) checked << a->text();
    return checked;
}

} // namespace

class LanguageMenuTest : public ProgramTest {};

TEST_F(LanguageMenuTest, ChoiceIsKeptOnlyOnceMadeAndCountsFromTheNextStart) {
    // These settings have no Language key, so this first run starts with no choice made.
    const QByteArray mine = "[Gryt]\nUseThread=0\nAlwaysOnTop=0\nShowFPS=1\n";
    writeFile(file("Gryt4.ini"), mine);
    start();
    QStringList names;
    for (QAction* a : Form1->languageMenu->Language1->actions())
        names << a->text();
    EXPECT_EQ(names, QStringList({"English", "Deutsch", "Español", "Français", "Polski",
                                  "Português (Brasil)", "Русский", "日本語", "简体中文", "",
                                  "Applies at the next start"}));
    EXPECT_FALSE(item("Applies at the next start")->isEnabled());
    EXPECT_TRUE(checkedItems().isEmpty()); // the desktop decides
    closeAndQuit();
    // Closing without a choice leaves the settings file byte for byte as written.
    EXPECT_EQ(readFile(file("Gryt4.ini")), mine);

    start();
    {
        MessageCatcher catcher;
        item("Deutsch")->trigger();
        ASSERT_EQ(catcher.messages.size(), 1u);
        EXPECT_EQ(catcher.messages[0].second, "The language changes when Gryt starts again.");
    }
    // Choosing Deutsch does not retranslate the running window; only the next start does.
    EXPECT_EQ(Form1->File1->title(), "&File"); // the texts made so far stay
    closeAndQuit();
    // The choice is kept as the code "de", written after the settings already there.
    EXPECT_TRUE(readFile(file("Gryt4.ini")).contains("ShowFPS=1\nLanguage=de\n"));

    start();
    // After the restart, the kept choice is the only checked item.
    EXPECT_EQ(checkedItems(), QStringList({"Deutsch"}));
    {
        MessageCatcher catcher;
        item("English")->trigger();
        EXPECT_EQ(catcher.messages.size(), 1u);
    }
    closeAndQuit();
    EXPECT_TRUE(readFile(file("Gryt4.ini")).contains("Language=en\n"));
}
