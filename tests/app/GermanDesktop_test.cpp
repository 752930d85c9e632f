// On a German desktop (this test runs with LANG=de_DE.UTF-8) Gryt speaks German: menus,
// messages, tool windows, and Qt's own dialogs with them. A language chosen in Gryt4.ini
// beats the desktop's, English included.
#include "app/LanguageChooser.h"
#include "app/LanguageMenu.h"
#include "app/TimelineStrip.h"
#include "app/Unit1.h"
#include "app/WorldMenu.h"
#include "tests/support/ProgramTest.h"
#include "tools/Unit4.h"
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>

namespace {
const QStringList kGermanMenus = {"&Datei", "&Bearbeiten", "&Welt", "&Malen", "&Hilfe"};
} // namespace

class GermanDesktopTest : public ProgramTest {
  protected:
    // As main() does, with the translations beside the program as in the build tree and a
    // portable copy.
    void startInDesktopLanguage() {
        ASSERT_TRUE(QFile::link(QStringLiteral(GRYT_TRANSLATIONS_BUILT),
                                programDir() + QStringLiteral("/translations")));
        language.installFor(programDir());
        start();
    }

    LanguageChooser language;
};

TEST_F(GermanDesktopTest, MenusMessagesToolWindowsAndQtsDialogsAreGerman) {
    ASSERT_NO_FATAL_FAILURE(startInDesktopLanguage());
    QStringList menus;
    for (QAction* top : Form1->menuBar()->actions())
        menus << top->text();
    EXPECT_EQ(menus, kGermanMenus);
    EXPECT_EQ(Form1->Open1->text(), "Ö&ffnen");

    // A message box.
    for (QAction* item : Form1->languageMenu->Language1->actions())
        if (item->text() == "Deutsch") item->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, "Die Sprache wechselt beim nächsten Start von Gryt.");

    // A tool window.
    Form1->N8->trigger();
    ASSERT_TRUE(frmTool && frmTool->isVisible());
    EXPECT_EQ(frmTool->windowTitle(), "Malen");

    // Qt's own Open dialog, with Gryt's filter in it.
    QString filter;
    QStringList buttons;
    const auto look = [&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        filter = dialog->nameFilters().value(0);
        for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
        cancelDialog(w);
    };
    ASSERT_TRUE(withModal(look, [] { Form1->Open1->trigger(); }));
    EXPECT_EQ(filter, "Gryt-Dateien (*.gryt)");
    EXPECT_TRUE(buttons.contains("Abbrechen")) << buttons.join(" / ").toStdString();
    EXPECT_TRUE(buttons.contains("&Öffnen")) << buttons.join(" / ").toStdString();
}

// Numbers are written the desktop's way: the timeline's seconds with a decimal comma.
TEST_F(GermanDesktopTest, TheTimelineWritesSecondsTheGermanWay) {
    ASSERT_NO_FATAL_FAILURE(startInDesktopLanguage());
    for (int i = 0; i < 3; ++i)
        Form1->worldMenu->Step1->trigger();
    const QString span = Form1->timelineStrip->spanText();
    EXPECT_TRUE(span.contains(QRegularExpression(QStringLiteral("^\\d+ Schritte, \\d+,\\d s "))))
        << span.toStdString();
}

TEST_F(GermanDesktopTest, TheLanguageSettingBeatsTheDesktop) {
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral("gryt_fr"), QStringLiteral(GRYT_TRANSLATIONS_BUILT)));
    const struct {
        const char* setting;
        QString file;
    } cases[] = {
        {"fr", french.translate("TForm1", "&File")},
        {"en", "&File"},
        // One Gryt does not know is no choice: the desktop's language.
        {"xx", kGermanMenus[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        QFile::remove(programDir() + "/translations");
        writeFile(file("Gryt4.ini"), QByteArray("[Gryt]\nLanguage=") + c.setting + "\n");
        {
            LanguageChooser chosen;
            ASSERT_TRUE(QFile::link(QStringLiteral(GRYT_TRANSLATIONS_BUILT),
                                    programDir() + QStringLiteral("/translations")));
            ASSERT_TRUE(chosen.installFor(programDir()));
            start();
            EXPECT_EQ(Form1->File1->title(), c.file);
            quit();
        }
    }
}
