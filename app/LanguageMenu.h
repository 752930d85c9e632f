#pragma once
#include <QObject>
#include <QString>

class IniFile;
class QAction;
class QActionGroup;
class QMenu;
class QWidget;

/// Help › Language: English and each of Gryt's other languages, in its own name. The item
/// checked is the choice in the settings file (key Language of [Gryt]), none while the desktop
/// decides. A choice is written with the other settings and counts from the next start: the
/// windows made so far keep their texts.
class LanguageMenu : public QObject {
    Q_OBJECT

  public:
    LanguageMenu(QMenu* parent, QWidget* window);

    void readSettings(const IniFile& ini);
    /// Writes the key only once the user has chosen.
    void writeSettings(IniFile& ini) const;

    QMenu* Language1;

  private:
    void choose(QAction* item);

    QWidget* window;
    QActionGroup* group;
    QString chosen; // a code, "en" for English; empty while the desktop decides
};
