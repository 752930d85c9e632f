// The previous versions of world files: kept by every save that replaces a file, bounded per
// file and in bytes, listed by World › Previous versions... and opened as untitled worlds.
#include "app/PreviousVersions.h"
#include "app/PreviousVersionsDialog.h"
#include "app/RecoveryNotice.h"
#include "app/Unit1.h"
#include "app/WorldMenu.h"
#include "canvas/Grytcanvas.h"
#include "tests/support/ProgramTest.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// The rows of the dialog, each "size | world file" (the time is the clock's).
QStringList rowsOf(const PreviousVersionsDialog* dialog) {
    QStringList rows;
    for (int i = 0; i < dialog->list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = dialog->list->topLevelItem(i);
        rows << row->text(1) + " | " + row->text(2);
    }
    return rows;
}

// The bytes of the kept versions, newest first.
std::vector<QByteArray> keptBytes(const std::vector<PreviousVersion>& versions) {
    std::vector<QByteArray> bytes;
    for (const PreviousVersion& version : versions)
        bytes.push_back(readFile(version.path));
    return bytes;
}

class PreviousVersionsTest : public ProgramTest {
  protected:
    QString versionsFolder() const { return stateFolder() + "/gryt/versions"; }

    /// World › Previous versions..., handing its dialog to handle (which closes it).
    void chooseVersion(const std::function<void(PreviousVersionsDialog*)>& handle) {
        ASSERT_TRUE(withModal(
            [&](QWidget* w) {
                auto* dialog = qobject_cast<PreviousVersionsDialog*>(w);
                ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
                handle(dialog);
                if (dialog->isVisible()) {
                    ADD_FAILURE() << "the dialog is still open";
                    dialog->reject();
                }
            },
            [] { Form1->worldMenu->PreviousVersions1->trigger(); }));
    }

    /// Changes the running world, so that the next save writes other bytes.
    void changeWorld() {
        for (int i = 0; i < 3; ++i)
            canvas()->stepOnce();
    }
};

// The case of the report: a saved world opened, run and closed is replaced by the moved grains;
// the world as it was saved is kept and opens again, untitled, leaving its file alone.
TEST_F(PreviousVersionsTest, TheSaveAtCloseKeepsTheReplacedWorldWhichOpensUntitled) {
    const QString pile = file("pile.gryt");
    writeWorld(pile, 112, 192, "03"); // as the program writes it: with the kind choice
    const QByteArray saved = readFile(pile);
    start({pile});
    changeWorld();
    closeAndQuit();
    QFile::remove(file("Gryt4.ini")); // which the close wrote beside the program: not portable
    const QByteArray closed = readFile(pile);
    ASSERT_NE(closed, saved) << "the close wrote the moved grains";
    const std::vector<PreviousVersion> kept = PreviousVersions(versionsFolder()).list(pile);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept[0].path), saved);
    EXPECT_EQ(kept[0].name, "pile.gryt");

    start({pile});
    chooseVersion([](PreviousVersionsDialog* dialog) {
        ASSERT_EQ(dialog->list->topLevelItemCount(), 1);
        EXPECT_EQ(dialog->list->topLevelItem(0)->text(2), "pile.gryt");
        EXPECT_TRUE(dialog->openButton->isDefault());
        dialog->openButton->click();
    });
    EXPECT_TRUE(Form1->getFilePath().isEmpty()) << "an untitled world";
    EXPECT_EQ(worldBytes(), saved);
    // As Open does, the world it replaced was saved first, and the file it replaced kept.
    const QByteArray current = readFile(pile);
    EXPECT_EQ(keptBytes(Form1->previousVersions().list(pile)),
              std::vector<QByteArray>({closed, saved}));
    // Save asks for a name: cancelled, the file stays as it was.
    ASSERT_TRUE(withModal(cancelDialog, [] { Form1->Save1->trigger(); }));
    EXPECT_EQ(readFile(pile), current);
    quit();
}

// Save over a file keeps it too; only the newest five of a file stay, and all versions together
// stay within the budget, the oldest going first.
TEST_F(PreviousVersionsTest, VersionsAreBoundedPerFileAndInBytes) {
    const QString pile = file("pile.gryt");
    writeWorld(pile, 112, 192);
    const qint64 size = QFileInfo(pile).size();
    const struct {
        const char* name;
        int perFile;
        qint64 budget;
        size_t left;
    } cases[] = {
        {"five per file", PreviousVersions::kPerFile, PreviousVersions::kBudget, 5},
        {"a budget for two", 9, 2 * size + size / 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(versionsFolder()).removeRecursively();
        start({pile});
        Form1->previousVersions().setLimits(c.perFile, c.budget);
        std::vector<QByteArray> replaced; // newest first
        for (int i = 0; i < 7; ++i) {
            replaced.insert(replaced.begin(), readFile(pile));
            changeWorld();
            Form1->Save1->trigger();
            ASSERT_TRUE(messages.empty());
        }
        replaced.resize(c.left);
        EXPECT_EQ(keptBytes(Form1->previousVersions().list(pile)), replaced);
        EXPECT_EQ(QDir(versionsFolder()).entryList({"*.origin"}).size(), qsizetype(c.left));
        quit();
    }
}

// Five per file: another file's versions do not push these out. An untitled world lists them
// all, each with its file's name.
TEST_F(PreviousVersionsTest, AnUntitledWorldListsTheVersionsOfEveryFile) {
    writeWorld(file("a.gryt"), 112, 192);
    writeWorld(file("b.gryt"), 64, 48);
    start({file("a.gryt")});
    for (int i = 0; i < 6; ++i) {
        changeWorld();
        Form1->Save1->trigger();
    }
    ASSERT_TRUE(Form1->openWorld(file("b.gryt"))); // a.gryt is saved first: a sixth version
    changeWorld();
    Form1->Save1->trigger();
    EXPECT_EQ(Form1->previousVersions().list(file("a.gryt")).size(), 5u);
    chooseVersion([](PreviousVersionsDialog* dialog) {
        EXPECT_EQ(dialog->list->topLevelItemCount(), 1) << "only b.gryt's";
        dialog->closeButton->click();
    });
    ASSERT_TRUE(Form1->openWorld(file("a.gryt"), true));
    chooseVersion([](PreviousVersionsDialog* dialog) {
        const QStringList rows = rowsOf(dialog);
        ASSERT_EQ(rows.size(), 7);
        EXPECT_TRUE(rows[0].endsWith("| b.gryt")) << "newest first";
        EXPECT_EQ(rows.filter("| a.gryt").size(), 5);
        dialog->closeButton->click();
    });
    EXPECT_EQ(Form1->getFilePath(), "");
    EXPECT_EQ(worldSize(), QSize(112, 192)) << "Close opens nothing";
}

// Opening the oldest of five saves the world first, which keeps a sixth version: the chosen one
// must still be there to open.
TEST_F(PreviousVersionsTest, TheOldestVersionOpensThoughTheSaveBeforeTheOpenKeepsAnother) {
    const QString pile = file("pile.gryt");
    start();
    QString error;
    for (int i = 0; i < 5; ++i) {
        writeWorld(pile, 64 + 16 * i, 48);
        ASSERT_TRUE(Form1->previousVersions().keep(pile, error)) << error.toStdString();
    }
    writeWorld(pile, 200, 100);
    ASSERT_TRUE(Form1->openWorld(pile));
    changeWorld();
    chooseVersion([](PreviousVersionsDialog* dialog) {
        ASSERT_EQ(dialog->list->topLevelItemCount(), 5);
        dialog->list->setCurrentItem(dialog->list->topLevelItem(4));
        QTest::keyClick(dialog->list, Qt::Key_Return);
    });
    EXPECT_EQ(worldSize(), QSize(64, 48));
    EXPECT_TRUE(Form1->getFilePath().isEmpty());
    EXPECT_TRUE(messages.empty());
}

// A version that cannot be kept never stops the save: it is told once, without stopping the
// world, and the file is saved all the same.
TEST_F(PreviousVersionsTest, AVersionThatCannotBeKeptNeverStopsTheSave) {
    const QString pile = file("pile.gryt");
    const struct {
        const char* name;
        std::function<void()> block;
        QString reason;
    } cases[] = {
        {"the folder cannot be made",
         [this] {
             ASSERT_TRUE(QDir().mkpath(stateFolder() + "/gryt"));
             writeFile(versionsFolder(), "a file where the folder should be");
         },
         "cannot make the folder"},
        {"the file is larger than the budget", [] { Form1->previousVersions().setLimits(5, 100); },
         "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(versionsFolder());
        QDir(versionsFolder()).removeRecursively();
        writeWorld(pile, 112, 192);
        ASSERT_NO_FATAL_FAILURE(startShown({pile}));
        ASSERT_NO_FATAL_FAILURE(c.block());
        testing::internal::CaptureStderr();
        for (int i = 0; i < 2; ++i) {
            changeWorld();
            const QByteArray world = worldBytes();
            Form1->Save1->trigger();
            EXPECT_EQ(readFile(pile), world) << "saved all the same, " << i;
        }
        const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
        EXPECT_EQ(err.count("Gryt: Cannot keep the previous version ("), 1) << err.toStdString();
        QMessageBox* box = Form1->findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_FALSE(box->isModal());
        EXPECT_EQ(box->text(), "Cannot keep the previous version");
        EXPECT_TRUE(box->informativeText().contains(c.reason))
            << box->informativeText().toStdString();
        EXPECT_TRUE(messages.empty());
        // The save at close goes on too.
        changeWorld();
        const QByteArray world = worldBytes();
        closeAndQuit();
        QFile::remove(file("Gryt4.ini"));
        EXPECT_EQ(readFile(pile), world);
    }
}

} // namespace
