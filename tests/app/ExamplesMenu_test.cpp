// Help › Example worlds: each example opens as Open would open it, but untitled, so that the
// example itself is never written.
#include "app/ExamplesMenu.h"
#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "tests/examples/ExampleList.h"
#include "tests/support/ProgramTest.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace {

// The examples the build makes, by name.
QStringList exampleFiles() {
    QStringList names;
    for (const std::string& name : exampleNames())
        names << QString::fromStdString(name);
    return names;
}

} // namespace

using ExamplesMenuTest = ProgramTest;

TEST_F(ExamplesMenuTest, EachExampleOpensUntitledAfterTheWorldIsSaved) {
    // Beside the program, as in a build folder.
    ASSERT_TRUE(QDir().mkpath(file("Examples")));
    for (const QString& name : exampleFiles())
        ASSERT_TRUE(QFile::copy(QString(GRYT_EXAMPLE_DIR) + "/" + name, file("Examples/" + name)));
    ASSERT_NO_FATAL_FAILURE(startShown());
    QMenu* examples = Form1->examplesMenu->Examples1;
    EXPECT_TRUE(examples->isEnabled());
    const QList<QAction*> items = examples->actions();
    ASSERT_EQ(items.size(), exampleFiles().size());

    for (int i = 0; i < items.size(); ++i) {
        const QString name = exampleFiles()[i];
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(items[i]->text(), QFileInfo(name).completeBaseName());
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
