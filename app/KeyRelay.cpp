/*
 * Relays key presses from tool windows to the main window's actions. An application-wide event
 * filter sees each key press. It lets a key pass when a field has focus or no enabled action has
 * that key; otherwise it triggers the matching action and eats the key. commandsOf flattens menus
 * into a list that the actions callback can return.
 */
#include "app/KeyRelay.h"
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <utility>

KeyRelay::KeyRelay(std::function<QList<QAction*>()> actions,
                   std::function<bool(const QWidget*)> fromWindow, QObject* parent)
    : QObject(parent), actions(std::move(actions)), fromWindow(std::move(fromWindow)) {
    qApp->installEventFilter(this);
}

KeyRelay::~KeyRelay() {
    qApp->removeEventFilter(this);
}

bool KeyRelay::isTextField(const QWidget* widget) {
    if (!widget) return false;
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
        qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget))
        return true;
    const auto* box = qobject_cast<const QComboBox*>(widget);
    return box && box->isEditable();
}

bool KeyRelay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (!fromWindow(widget->window())) return false;
    // The event passes every widget from the focused one up to the window: decide once, at
    // the first.
    const QWidget* focused = QApplication::focusWidget();
    // Only the focused widget decides; when no widget has focus, the watched one does.
    if (focused && focused != widget) return false;
    if (isTextField(focused)) return false;
    QAction* action = actionFor(*static_cast<QKeyEvent*>(event));
    if (!action) return false;
    action->trigger();
    return true;
}

QAction* KeyRelay::actionFor(const QKeyEvent& event) const {
    // Keypad keys carry the keypad modifier; without stripping it, a keypad 5 would not match a
    // shortcut of 5.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const QKeySequence typed(QKeyCombination(modifiers, static_cast<Qt::Key>(event.key())));
    for (QAction* action : actions()) {
        if (!action->isEnabled()) continue;
        for (const QKeySequence& key : action->shortcuts())
            if (key.matches(typed) == QKeySequence::ExactMatch) return action;
    }
    return nullptr;
}

QList<QAction*> KeyRelay::commandsOf(std::initializer_list<const QMenu*> menus,
                                     QList<QAction*> extra) {
    // Held in a std::function so the lambda can call itself for submenus; items are appended
    // depth-first after extra.
    const std::function<void(const QMenu*)> collect = [&](const QMenu* menu) {
        for (QAction* item : menu->actions()) {
            if (item->menu())
                collect(item->menu());
            else if (!item->isSeparator())
                extra.push_back(item);
        }
    };
    for (const QMenu* menu : menus)
        collect(menu);
    return extra;
}
