/*
 * Builds the language submenu as an exclusive group of checkable items, each carrying its code as
 * data. readSettings checks the stored choice, choose records a new one and tells the user, and
 * writeSettings stores it.
 */
#include "app/LanguageMenu.h"
#include "app/LanguageChooser.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include <QActionGroup>
#include <QMenu>

namespace {
const QString kSection = QStringLiteral("Gryt");
const QString kKey = QStringLiteral("Language");
const QString kEnglish = QStringLiteral("en");
} // namespace

LanguageMenu::LanguageMenu(QMenu* parent, QWidget* window) : QObject(parent), window(window) {
    Language1 = parent->addMenu(tr("&Language"));
    group = new QActionGroup(this);
    group->setExclusive(true);
    // Names, not texts: each language is named in itself, whatever the language spoken.
    QAction* english = Language1->addAction(QStringLiteral("English"));
    english->setData(kEnglish);
    for (const LanguageChooser::Language& language : LanguageChooser::languages())
        Language1->addAction(language.name)->setData(language.code);
    // At this point the menu holds only the language items, so only they join the group; the
    // separator and the note come after.
    for (QAction* item : Language1->actions()) {
        item->setCheckable(true);
        group->addAction(item);
    }
    // Said before the choice too: the windows already made keep their texts.
    Language1->addSeparator();
    Language1->addAction(tr("Applies at the next start"))->setEnabled(false);
    connect(group, &QActionGroup::triggered, this, &LanguageMenu::choose);
}

void LanguageMenu::readSettings(const IniFile& ini) {
    chosen = ini.readString(kSection, kKey, QString());
    // An empty or unknown code leaves every item unchecked.
    for (QAction* item : group->actions())
        item->setChecked(item->data().toString() == chosen);
}

void LanguageMenu::writeSettings(IniFile& ini) const {
    if (!chosen.isEmpty()) ini.writeString(kSection, kKey, chosen);
}

void LanguageMenu::choose(QAction* item) {
    const QString code = item->data().toString();
    // Picking the checked item again changes nothing and shows no message.
    if (code == chosen) return;
    chosen = code;
    platform::showMessage(window, QStringLiteral("Gryt"),
                          tr("The language changes when Gryt starts again."));
}
