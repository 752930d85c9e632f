#pragma once
#include <QList>
#include <QObject>
#include <functional>
#include <initializer_list>

class QAction;
class QKeyEvent;
class QMenu;
class QWidget;

/// Brings the main window's keys to it from the tool windows. The World and Draw commands'
/// keys are window shortcuts of the main window (single letters must not be taken from the
/// tool windows' fields), so while a tool window is active Qt gives them to that window, and
/// B, Space or Ctrl+Z did nothing after a click on a colour until the main window was clicked.
///
/// Watches the whole application for key presses in a window that fromWindow accepts.
/// When the focus there is not on a text or number field and the key is one of an enabled
/// action that actions() lists at that moment, the action is triggered and the key goes no
/// further (Space then pauses rather than pressing the focused button). Any other key goes on
/// as before, so a field keeps every key and a window keeps its own (F1, Enter).
class KeyRelay : public QObject {
    Q_OBJECT
  public:
    KeyRelay(std::function<QList<QAction*>()> actions,
             std::function<bool(const QWidget*)> fromWindow, QObject* parent);
    ~KeyRelay() override;

    /// Whether widget takes typed text or numbers, so that keys with focus on it stay there.
    static bool isTextField(const QWidget* widget);
    /// extra, then every command in menus and their submenus (no separators, no submenus).
    static QList<QAction*> commandsOf(std::initializer_list<const QMenu*> menus,
                                      QList<QAction*> extra = {});

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// The enabled action with the key of event; null when none has it.
    QAction* actionFor(const QKeyEvent& event) const;

    std::function<QList<QAction*>()> actions;
    std::function<bool(const QWidget*)> fromWindow;
};
