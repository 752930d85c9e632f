/*
 * A tool window that edits the open world's title and note text in place. showBeside places it to
 * the right of the main window and fills it, refresh re-reads the canvas, and the two edit
 * handlers write each change straight into the canvas. The reading flag keeps refresh's own
 * filling of the text from being written back as an edit.
 */
#include "app/WorldInfoPanel.h"
#include "app/FramePlacer.h"
#include "canvas/Grytcanvas.h"
#include "tools/ToolSupport.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace {

const QString kDefaultKinds = QStringLiteral("03"); // the gryt setting window's own default

} // namespace

WorldInfoPanel::WorldInfoPanel(QWidget* mainWindow, TGrytCanvas* canvas)
    : QWidget(mainWindow), mainWindow(mainWindow), canvas(canvas) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("About this world"));
    setFont(tools::toolFont());
    auto* layout = new QVBoxLayout(this);
    auto* titleLabel = new QLabel(tr("&Title"), this);
    titleEdit = new QLineEdit(this);
    titleLabel->setBuddy(titleEdit);
    auto* textLabel = new QLabel(tr("T&ext"), this);
    textEdit = new QPlainTextEdit(this);
    textLabel->setBuddy(textEdit);
    for (QWidget* w : {static_cast<QWidget*>(titleLabel), static_cast<QWidget*>(titleEdit),
                       static_cast<QWidget*>(textLabel), static_cast<QWidget*>(textEdit)})
        layout->addWidget(w);
    resize(300, 260);
    // textEdited, unlike textChanged, does not fire for setText, so refresh filling the title
    // never writes it back. The plain text edit has no such signal and relies on the reading flag
    // instead.
    connect(titleEdit, &QLineEdit::textEdited, this, &WorldInfoPanel::titleEdited);
    connect(textEdit, &QPlainTextEdit::textChanged, this, &WorldInfoPanel::textChanged);
}

std::pair<QString, QString> WorldInfoPanel::splitExtra(const QString& extra) {
    const qsizetype end = extra.indexOf(u'\n');
    // Without a newline, the whole extra text is the kinds line and the note is empty.
    if (end < 0) return {extra, QString()};
    return {extra.left(end), extra.mid(end + 1)};
}

QString WorldInfoPanel::joinExtra(const QString& kinds, const QString& text) {
    if (text.isEmpty()) return kinds;
    // An empty note drops the newline and keeps the kinds alone. A kinds line shorter than two
    // characters is replaced by the default: kinds "" and text "hi" give "03\nhi".
    return (kinds.size() < 2 ? kDefaultKinds : kinds) + u'\n' + text;
}

void WorldInfoPanel::showBeside(bool takeFocus) {
    reading = false;
    setAttribute(Qt::WA_ShowWithoutActivating, !takeFocus);
    if (!isVisible()) {
        // Beside the main window's right edge, its bottom with the main window's, on screen.
        const QRect m = mainWindow->frameGeometry();
        const QScreen* s = mainWindow->screen();
        const QRect screen = s ? s->availableGeometry() : QRect(0, 0, INT_MAX / 2, INT_MAX / 2);
        FramePlacer::of(this)->placeAndShow(mainWindow, [m, screen](const QSize& outer) {
            // x is one past the main window's right edge, pulled left until the panel's outer
            // width fits the screen, then kept off the screen's left. y lines the bottoms up but
            // never goes above the screen's top.
            const int right = std::min(m.right() + 1, screen.right() + 1 - outer.width());
            const int top = std::max(m.bottom() + 1 - outer.height(), screen.top());
            return QPoint(std::max(right, screen.left()), top);
        });
    }
    refresh();
    raise();
    if (takeFocus) activateWindow();
}

void WorldInfoPanel::refresh() {
    if (!isVisible()) return;
    reading = true;
    if (titleEdit->text() != canvas->getTitle()) titleEdit->setText(canvas->getTitle());
    const QString text = splitExtra(canvas->getExtraInfo()).second;
    if (textEdit->toPlainText() != text) textEdit->setPlainText(text);
    reading = false;
}

void WorldInfoPanel::titleEdited(const QString& title) {
    canvas->setTitle(title);
}

void WorldInfoPanel::textChanged() {
    if (reading) return;
    const QString kinds = splitExtra(canvas->getExtraInfo()).first;
    canvas->setExtraInfo(joinExtra(kinds, textEdit->toPlainText()));
}
