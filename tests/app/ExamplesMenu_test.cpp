// Help › Example worlds: each example opens as Open would open it, but untitled, so that the
// example itself is never written.
#include "app/ExamplesMenu.h"
#include "app/Unit1.h"
#include "app/WorldInfoPanel.h"
#include "app/WorldMenu.h"
#include "canvas/Grytcanvas.h"
#include "core/HeadlessWorld.h"
#include "tests/examples/ExampleList.h"
#include "tests/support/ProgramTest.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The examples the build makes, by name.
QStringList exampleFiles() {
    QStringList names;
    for (const std::string& name : exampleNames())
        names << QString::fromStdString(name);
    return names;
}

} // namespace

class ExamplesMenuTest : public ProgramTest {
  protected:
    // The examples beside the program, as in a build folder.
    void copyExamples() {
        ASSERT_TRUE(QDir().mkpath(file("Examples")));
        for (const QString& name : exampleFiles())
            ASSERT_TRUE(
                QFile::copy(QString(GRYT_EXAMPLE_DIR) + "/" + name, file("Examples/" + name)));
    }
};

TEST_F(ExamplesMenuTest, EachExampleOpensUntitledAfterTheWorldIsSaved) {
    ASSERT_NO_FATAL_FAILURE(copyExamples());
    ASSERT_NO_FATAL_FAILURE(startShown());
    QMenu* examples = Form1->examplesMenu->Examples1;
    EXPECT_TRUE(examples->isEnabled());
    const QList<QAction*> items = examples->actions();
    ASSERT_EQ(items.size(), exampleFiles().size());

    for (int i = 0; i < items.size(); ++i) {
        const QString name = exampleFiles()[i];
        SCOPED_TRACE(name.toStdString());
        HeadlessWorld example;
        ASSERT_TRUE(example.load(examplePath(name.toStdString())));
        EXPECT_EQ(items[i]->text(), QString::fromStdString(example.core.getTitleText()));
        QFile::remove(file("Default.gryt"));
        items[i]->trigger();
        EXPECT_TRUE(QFile::exists(file("Default.gryt"))) << "the world before is saved first";
        // Saved before any step could run: the example as it is in its file.
        ASSERT_TRUE(canvas()->save(file("shown.gryt")));
        EXPECT_EQ(readFile(file("shown.gryt")), readFile(file("Examples/" + name)));
        EXPECT_TRUE(Form1->getFilePath().isEmpty());
        EXPECT_TRUE(Form1->windowTitle().endsWith(" ")) << Form1->windowTitle().toStdString();
        EXPECT_TRUE(Form1->N11->isChecked());
    }
    EXPECT_TRUE(messages.empty());

    // Save asks for a name, and closing saves to Default.gryt: the examples stay as they were.
    EXPECT_TRUE(withModal(cancelDialog, [] { Form1->Save1->trigger(); }));
    closeAndQuit();
    for (const QString& name : exampleFiles())
        EXPECT_EQ(readFile(file("Examples/" + name)),
                  readFile(QString(GRYT_EXAMPLE_DIR) + "/" + name))
            << name.toStdString();
}

TEST_F(ExamplesMenuTest, WithoutExamplesTheSubmenuIsDisabled) {
    start();
    EXPECT_FALSE(Form1->examplesMenu->Examples1->isEnabled());
    EXPECT_TRUE(Form1->examplesMenu->Examples1->actions().isEmpty());
}

// An example explains itself: it opens with its note beside the window, and the window is wide
// enough for the whole menu bar.
TEST_F(ExamplesMenuTest, AnExampleOpensWithItsNoteAndTheWholeMenuBarShows) {
    ASSERT_NO_FATAL_FAILURE(copyExamples());
    ASSERT_NO_FATAL_FAILURE(startShown());
    WorldInfoPanel* note = Form1->worldMenu->worldInfo;
    const QList<QAction*> items = Form1->examplesMenu->Examples1->actions();
    ASSERT_EQ(items.size(), exampleFiles().size());
    for (int i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(exampleFiles()[i].toStdString());
        note->close();
        items[i]->trigger();
        ASSERT_TRUE(note->isVisible());
        EXPECT_FALSE(note->isModal());
        EXPECT_TRUE(note->testAttribute(Qt::WA_ShowWithoutActivating)) << "keys stay the world's";
        EXPECT_EQ(note->titleEdit->text(), canvas()->getTitle());
        const QString text = note->textEdit->toPlainText();
        EXPECT_GT(text.size(), 40);
        EXPECT_TRUE(canvas()->getExtraInfo().endsWith("\n" + text));
        QTest::qWait(1);
        EXPECT_GE(Form1->menuBar()->width(), Form1->menuBar()->sizeHint().width());
        EXPECT_GE(Form1->width(), Form1->menuBar()->sizeHint().width());
    }
    EXPECT_TRUE(messages.empty());
}

// World › About this world... edits any world's note in place; the grain kinds' line that
// heads the extra text stays as it was.
TEST_F(ExamplesMenuTest, AboutThisWorldEditsTheTitleAndTextInPlace) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    canvas()->setExtraInfo("25");
    canvas()->setTitle("Old");
    Form1->worldMenu->AboutWorld1->trigger();
    WorldInfoPanel* note = Form1->worldMenu->worldInfo;
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(note->titleEdit->text(), "Old");
    EXPECT_EQ(note->textEdit->toPlainText(), "");

    note->titleEdit->selectAll();
    QTest::keyClicks(note->titleEdit, "Sand & stone");
    EXPECT_EQ(canvas()->getTitle(), "Sand & stone");
    QTest::keyClicks(note->textEdit, "Two lines");
    QTest::keyClick(note->textEdit, Qt::Key_Return);
    QTest::keyClicks(note->textEdit, "of text");
    EXPECT_EQ(canvas()->getExtraInfo(), "25\nTwo lines\nof text");
    note->textEdit->clear();
    EXPECT_EQ(canvas()->getExtraInfo(), "25");

    // A world without the kinds' line gets the setting window's default with a text.
    canvas()->setExtraInfo("");
    QTest::keyClicks(note->textEdit, "x");
    EXPECT_EQ(canvas()->getExtraInfo(), "03\nx");

    // A world opened while the note shows is shown in it.
    const QString other = file("other.gryt");
    writeWorld(other, 64, 64, "14\nAbout the other one");
    ASSERT_TRUE(Form1->openWorld(other));
    EXPECT_EQ(note->textEdit->toPlainText(), "About the other one");
    EXPECT_TRUE(messages.empty());
}
