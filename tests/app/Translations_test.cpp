// Each shipped translation: every text translated, its placeholders and keys kept, and in the
// running program no two items of one menu on the same key.
#include "app/LanguageChooser.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "platform/ReasonText.h"
#include "tests/support/MenuKeys.h"
#include "tests/support/ProgramTest.h"
#include "tools/Color.h"
#include "tools/Grytset.h"
#include "tools/Moveset.h"
#include "tools/Setting.h"
#include "tools/Unit4.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <functional>
#include <map>

namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations; // one per plural form
    bool finished = true;
};

std::vector<Message> readTsFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    bool plural = false;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement()) continue;
        const QString name = xml.name().toString();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            messages.push_back({context, {}, {}, true});
            plural = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (name == u"source") {
            messages.back().source = xml.readElementText();
        } else if (name == u"translation") {
            Message& m = messages.back();
            m.finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            if (!plural) {
                m.translations << xml.readElementText();
                continue;
            }
            // One <numerusform> per plural form of the language.
            while (xml.readNextStartElement())
                m.translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList placeholdersOf(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(?:n|L?[0-9]+)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// One text of a tool window or the New gryt dialog, whose places and sizes are fixed: the room
// its widget has, and the room the text asks for in the program's font.
struct TextRoom {
    QString text;
    int needed = 0;
    int width = 0; // up to the next widget on its row
};

// Where a widget shows: a label placed without a size keeps Qt's default one, taller than
// its line of text.
QRect shownPlace(const QWidget* w) {
    if (!qobject_cast<const QLabel*>(w)) return w->geometry();
    return {w->pos(), QSize(w->width(), std::min(w->height(), w->sizeHint().height()))};
}

std::vector<TextRoom> fixedLayoutTexts() {
    std::vector<TextRoom> texts;
    for (QWidget* window : std::initializer_list<QWidget*>{frmTool, frmGrytSetting, frmSetting,
                                                           frmColor, frmMoveSetting, frmNew}) {
        EXPECT_TRUE(window);
        if (!window) continue;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Qt's colour chooser, a window of its own, lays itself out.
            if (w->window() != window) continue;
            QString text;
            int needed = w->sizeHint().width();
            if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
                text = static_cast<QAbstractButton*>(w)->text();
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                // A button's size hint adds a style's wide margins; its text is drawn whole when it
                // is no wider than the button.
                text = button->text();
                needed = button->fontMetrics().horizontalAdvance(QString(text).remove(u'&'));
            } else if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) {
                text = label->text();
            }
            if (text.isEmpty()) continue;
            // The room ends at its parent's edge, or where a widget beside it on the same row
            // begins.
            int room = std::min(w->width(), w->parentWidget()->width() - w->x());
            const QRect mine = shownPlace(w);
            for (QWidget* other :
                 w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect r = shownPlace(other);
                if (other != w && !other->isHidden() && r.left() > mine.left() &&
                    r.top() <= mine.bottom() && r.bottom() >= mine.top())
                    room = std::min(room, r.left() - mine.left());
            }
            texts.push_back({window->windowTitle() + ": " + text, needed, room});
        }
    }
    return texts;
}

QString tsFile(const QString& code) {
    return QStringLiteral(GRYT_TRANSLATIONS_SOURCE "/gryt_") + code + QStringLiteral(".ts");
}

} // namespace

TEST(TranslationFiles, EveryTextIsTranslatedWithItsPlaceholdersAndKeys) {
    // Buttons and fields of one window, besides the menus checked in the running program.
    const std::map<QString, QStringList> windows = {
        {"RecoveryDialog", {"&Restore", "&Discard", "&Later"}},
        {"PreviousVersionsDialog", {"&Open", "&Close"}},
        {"WorldInfoPanel", {"&Title", "T&ext"}},
    };
    const std::vector<Message> english = readTsFile(tsFile(QStringLiteral("de")));
    ASSERT_GT(english.size(), 200u);
    for (const LanguageChooser::Language& language : LanguageChooser::languages()) {
        SCOPED_TRACE(language.code.toStdString());
        const std::vector<Message> messages = readTsFile(tsFile(language.code));
        // Every language holds the same texts: none is missing from one of them.
        ASSERT_EQ(messages.size(), english.size());
        std::map<QString, QString> windowKeys;
        for (const Message& m : messages) {
            SCOPED_TRACE((m.context + ": " + m.source).toStdString());
            EXPECT_TRUE(m.finished);
            ASSERT_FALSE(m.translations.isEmpty());
            for (const QString& t : m.translations) {
                EXPECT_FALSE(t.trimmed().isEmpty());
                EXPECT_EQ(placeholdersOf(t), placeholdersOf(m.source)) << t.toStdString();
                EXPECT_EQ(menuKeys(t).size(), menuKeys(m.source).size()) << t.toStdString();
            }
            const auto window = windows.find(m.context);
            if (window != windows.end() && window->second.contains(m.source))
                windowKeys[m.context] += menuKeys(m.translations[0]);
        }
        for (const auto& [window, keys] : windowKeys)
            for (const QChar key : keys)
                EXPECT_EQ(keys.count(key), 1) << window.toStdString() << ": " << keys.toStdString();
    }
}

class TranslatedMenusTest : public ProgramTest {};

// Whatever the language, a letter opens one item of a menu, and the menu bar's are apart too.
TEST_F(TranslatedMenusTest, NoTwoItemsOfAMenuShareAKey) {
    for (const LanguageChooser::Language& language : LanguageChooser::languages()) {
        SCOPED_TRACE(language.code.toStdString());
        LanguageChooser chooser;
        ASSERT_TRUE(chooser.install(language.code, QStringLiteral(GRYT_TRANSLATIONS_BUILT)));
        start();
        EXPECT_NE(Form1->File1->title(), "&File");
        const std::function<void(QMenu*)> check = [&](QMenu* menu) {
            SCOPED_TRACE(menu->title().toStdString());
            QMap<QChar, QStringList> byKey;
            for (QAction* item : menu->actions()) {
                if (item->isSeparator()) continue;
                for (const QChar key : menuKeys(item->text()))
                    byKey[key] << item->text();
                if (item->menu()) check(item->menu());
            }
            for (const QStringList& items : byKey)
                EXPECT_EQ(items.size(), 1) << items.join(" / ").toStdString();
        };
        QString barKeys;
        for (QAction* top : Form1->menuBar()->actions()) {
            barKeys += menuKeys(top->text());
            check(top->menu());
        }
        EXPECT_EQ(barKeys.size(), 5);
        for (const QChar key : barKeys)
            EXPECT_EQ(barKeys.count(key), 1) << barKeys.toStdString();
        quit();
    }
}

// The lower layers' English reasons, shown in a message: each piece Gryt knows in the language
// spoken, paths and the system's words as they came; with no translation, all as they came.
TEST(ReasonText, KnownPiecesAreTranslatedAndTheRestKept) {
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("gryt_de"), QStringLiteral(GRYT_TRANSLATIONS_BUILT)));
    const auto de = [&](const char* text) {
        const QString t = german.translate("Reason", text);
        EXPECT_FALSE(t.isEmpty()) << text;
        EXPECT_NE(t, QString::fromLatin1(text));
        return t;
    };
    const struct {
        const char* english;
        QString german;
    } cases[] = {
        {"cannot create: the folder cannot be written (Permission denied)",
         de("cannot create") + ": " +
             de("the folder cannot be written (%1)").arg("Permission denied")},
        {"cannot write: no file open", de("cannot write") + ": " + de("no file open")},
        {"/home/me/a: b.gryt: file too large", "/home/me/a: b.gryt: " + de("file too large")},
        {"bad world size 5000 x 0", de("bad world size %1").arg("5000 x 0")},
        {"pixel rows are missing: the file ends early",
         de("pixel rows are missing") + ": " + de("the file ends early")},
        // Not Gryt's own words: as they came.
        {"cannot replace: No such file or directory",
         de("cannot replace") + ": No such file or directory"},
        {"something else", "something else"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reasonText(QString::fromLatin1(c.english)), QString::fromLatin1(c.english));
    QCoreApplication::installTranslator(&german);
    for (const auto& c : cases)
        EXPECT_EQ(reasonText(QString::fromLatin1(c.english)), c.german) << c.english;
    QCoreApplication::removeTranslator(&german);
}

class TranslatedWindowsTest : public ProgramTest {};

// The tool windows and the New gryt dialog place their texts by the pixel, as the classic
// windows did: a translation fits its widget, or asks no more room than the English text.
TEST_F(TranslatedWindowsTest, TextsFitTheirFixedPlaces) {
    start();
    const std::vector<TextRoom> english = fixedLayoutTexts();
    quit();
    ASSERT_GT(english.size(), 30u);
    for (const LanguageChooser::Language& language : LanguageChooser::languages()) {
        SCOPED_TRACE(language.code.toStdString());
        LanguageChooser chooser;
        ASSERT_TRUE(chooser.install(language.code, QStringLiteral(GRYT_TRANSLATIONS_BUILT)));
        start();
        const std::vector<TextRoom> texts = fixedLayoutTexts();
        quit();
        ASSERT_EQ(texts.size(), english.size());
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_LE(texts[i].needed, std::max(texts[i].width, english[i].needed))
                << texts[i].text.toStdString() << " (has " << texts[i].width << ", English "
                << english[i].text.toStdString() << " asks " << english[i].needed << ")";
    }
}
