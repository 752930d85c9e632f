// Each shipped translation: every text translated, its placeholders and keys kept, and in the
// running program no two items of one menu on the same key.
#include "app/LanguageChooser.h"
#include "app/Unit1.h"
#include "platform/ReasonText.h"
#include "tests/support/ProgramTest.h"
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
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

// The keys a text marks with '&' (a doubled '&' is a plain one), in lower case.
QString keysOf(const QString& text) {
    QString keys;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') keys += text[i + 1].toLower();
        ++i;
    }
    return keys;
}

QStringList placeholdersOf(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(?:n|L?[0-9]+)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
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
                EXPECT_EQ(keysOf(t).size(), keysOf(m.source).size()) << t.toStdString();
            }
            const auto window = windows.find(m.context);
            if (window != windows.end() && window->second.contains(m.source))
                windowKeys[m.context] += keysOf(m.translations[0]);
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
                for (const QChar key : keysOf(item->text()))
                    byKey[key] << item->text();
                if (item->menu()) check(item->menu());
            }
            for (const QStringList& items : byKey)
                EXPECT_EQ(items.size(), 1) << items.join(" / ").toStdString();
        };
        QString barKeys;
        for (QAction* top : Form1->menuBar()->actions()) {
            barKeys += keysOf(top->text());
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
