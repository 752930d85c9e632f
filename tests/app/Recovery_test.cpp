// Never losing a world: the lock on the untitled world's file, closes that cannot save, the
// recovery copies written while Gryt runs, and the offer of left-over copies at start.
#include "app/Autosaver.h"
#include "app/RecoveryDialog.h"
#include "app/Unit1.h"
#include "app/WorldMenu.h"
#include "canvas/Grytcanvas.h"
#include "core/WorkerThread.h"
#include "core/Worldfile.h"
#include "platform/FileLock.h"
#include "tests/support/ProgramTest.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<uint8_t> bytesOf(const QString& path) {
    return readFileBytes(path.toStdString());
}

// Sets a file's modification time to seconds ago.
void age(const QString& path, int secondsAgo) {
    const timespec now = {std::time(nullptr) - secondsAgo, 0};
    const timespec times[2] = {now, now};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// The world files in folder.
QStringList worldFilesIn(const QString& folder) {
    return QDir(folder).entryList({"*.gryt"}, QDir::Files);
}

// Runs trigger, cancelling every modal dialog that shows meanwhile; their class names.
QStringList cancelEveryModal(const std::function<void()>& trigger) {
    QStringList seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            seen << modal->metaObject()->className();
            modal->reject();
        }
    });
    poll.start();
    trigger();
    return seen;
}

// Runs trigger, handing the modal dialogs that show meanwhile to handlers in turn (each must
// close its dialog); the titles of the dialogs seen, extra ones cancelled.
QStringList answerModals(const std::vector<std::function<void(QWidget*)>>& handlers,
                         const std::function<void()>& trigger) {
    QStringList titles;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible()) return;
        const auto turn = static_cast<size_t>(titles.size());
        titles << modal->windowTitle();
        if (turn < handlers.size())
            handlers[turn](modal);
        else
            modal->reject();
    });
    poll.start();
    trigger();
    return titles;
}

// A save dialog handler: notes the name filled in and the folder shown, then cancels.
std::function<void(QWidget*)> noteOfferedName(QString& name, QString& folder) {
    return [&name, &folder](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        name = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        folder = dialog->directory().absolutePath();
        dialog->reject();
    };
}

// The rows of the recovery dialog, each "name | time | size".
QStringList rowsOf(const RecoveryDialog* dialog) {
    QStringList rows;
    for (int i = 0; i < dialog->list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = dialog->list->topLevelItem(i);
        rows << row->text(0) + " | " + row->text(2);
    }
    return rows;
}

// Clicks Discard in dialog, answering the question that asks first, if one shows, with the
// button captioned answer; the question's text, or "" when none showed.
QString discardAnswering(RecoveryDialog* dialog, const QString& answer) {
    QString asked;
    withModal(
        [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr) << w->metaObject()->className();
            asked = box->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == answer) button->click();
            if (box->isVisible()) {
                ADD_FAILURE() << "no button " << answer.toStdString();
                box->reject();
            }
        },
        [dialog] { dialog->discardButton->click(); });
    return asked;
}

class RecoveryTest : public ProgramTest {
  protected:
    QString portableRecoveryFolder() const { return programDir() + "/Recovery"; }

    /// A copy left by a process that is gone: a world of w x h cells named name in the
    /// recovery folder, copied from the world file of originalPath ("" while untitled), made
    /// secondsAgo ago. Returns the copy's bytes.
    std::vector<uint8_t> leaveCopy(const QString& name, int w, int h, const QString& originalPath,
                                   int secondsAgo) {
        EXPECT_TRUE(QDir().mkpath(recoveryFolder()));
        const QString path = recoveryFolder() + "/" + name;
        writeWorld(path, w, h, "03"); // as the program writes it: with the kind choice
        writeFile(RecoveryFolder::originFile(path), originalPath.toUtf8());
        age(path, secondsAgo);
        return bytesOf(path);
    }

    /// start(), handing the recovery dialog, if one shows, to handle; whether it showed.
    bool startWithOffer(const std::function<void(RecoveryDialog*)>& handle) {
        return withModal(
            [&](QWidget* w) {
                auto* dialog = qobject_cast<RecoveryDialog*>(w);
                ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
                handle(dialog);
                if (dialog->isVisible()) {
                    ADD_FAILURE() << "the recovery dialog is still open";
                    dialog->reject();
                }
            },
            [this] { start(); });
    }
};

// --- One owner for Default.gryt -----------------------------------------------------------

TEST_F(RecoveryTest, ASecondGrytShowsACopyAndNeverWritesDefaultGryt) {
    writeWorld(file("Default.gryt"), 112, 192);
    const auto before = bytesOf(file("Default.gryt"));
    FileLock firstGryt(file(".Default.gryt.lock")); // held as the first Gryt holds it
    ASSERT_EQ(firstGryt.tryLock(), FileLock::Result::Locked);

    const struct {
        const char* name;
        bool exitWithoutSaving;
    } cases[] = {{"Save and exit asks for a name", false},
                 {"Exit without saving ends without asking", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        EXPECT_FALSE(Form1->ownsDefaultWorld());
        EXPECT_EQ(worldSize(), QSize(112, 192)) << "it still starts with Default.gryt's world";
        EXPECT_EQ(Form1->windowTitle(), titleWithRate("(copy)"));
        bool closed = false;
        QObject::connect(Form1, &TForm1::formClosed, [&] { closed = true; });
        if (c.exitWithoutSaving) {
            EXPECT_FALSE(withModal(cancelDialog, [] { Form1->N2->trigger(); }));
            EXPECT_TRUE(closed);
        } else {
            // New and Open would replace the world: a name is asked for first there too, and
            // Cancel there cancels the New.
            EXPECT_EQ(cancelEveryModal([] { Form1->N1->trigger(); }), QStringList({"QFileDialog"}));
            ASSERT_TRUE(withModal(cancelDialog, [] { Form1->X1->trigger(); }));
            EXPECT_FALSE(closed) << "Cancel goes back to the window";
            ASSERT_TRUE(withModal(chooseFile(file("mine.gryt")), [] { Form1->X1->trigger(); }));
            EXPECT_TRUE(closed);
            EXPECT_TRUE(QFile::exists(file("mine.gryt")));
        }
        EXPECT_EQ(bytesOf(file("Default.gryt")), before);
        EXPECT_TRUE(messages.empty());
        quit();
    }
}

// Open, New, a drop and an example would replace a copy: Cancel in the name asked for keeps the
// world and cancels the command. The prompt says whether the other Gryt still runs.
TEST_F(RecoveryTest, CancellingTheNameOfACopyCancelsTheCommandAndKeepsTheWorld) {
    writeWorld(file("Default.gryt"), 112, 192);
    writeWorld(file("other.gryt"), 64, 48);
    const QString running = "Save as (Default.gryt belongs to another Gryt)";
    const QString gone = "Save as (Default.gryt holds another Gryt's world)";
    const auto open = [this] {
        return answerModals({chooseFile(file("other.gryt")), cancelDialog},
                            [] { Form1->Open1->trigger(); });
    };
    const auto create = [] { return answerModals({cancelDialog}, [] { Form1->N1->trigger(); }); };
    const auto drop = [this] {
        return answerModals({cancelDialog}, [this] { Form1->openWorld(file("other.gryt")); });
    };
    const auto example = [this] {
        return answerModals({cancelDialog}, [this] { Form1->openWorld(file("other.gryt"), true); });
    };
    const struct {
        const char* name;
        std::function<QStringList()> command;
        bool firstGrytQuits;
        QStringList titles; // of the dialogs shown, the last one cancelled
    } cases[] = {
        {"Open", open, false, {"Open", running}},
        {"New", create, false, {running}},
        {"Open after the first Gryt quit", open, true, {"Open", gone}},
        {"New after the first Gryt quit", create, true, {gone}},
        {"a drop", drop, false, {running}},
        {"an example", example, true, {gone}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileLock firstGryt(file(".Default.gryt.lock"));
        ASSERT_EQ(firstGryt.tryLock(), FileLock::Result::Locked);
        start();
        ASSERT_FALSE(Form1->ownsDefaultWorld());
        if (c.firstGrytQuits) firstGryt.release();
        Form1->worldMenu->Pause1->trigger(); // no step meanwhile: the world stays byte for byte
        stroke({10, 10}, {60, 10});          // a world that is only here
        const QByteArray painted = worldBytes();

        EXPECT_EQ(c.command(), c.titles);
        EXPECT_EQ(worldBytes(), painted);
        EXPECT_TRUE(Form1->getFilePath().isEmpty());
        EXPECT_EQ(Form1->windowTitle(), "Gryt Paused (copy)");
        EXPECT_TRUE(messages.empty());
        quit();
    }
}

TEST_F(RecoveryTest, TheFirstGrytHoldsTheLockWhileItRuns) {
    start();
    EXPECT_TRUE(Form1->ownsDefaultWorld());
    EXPECT_EQ(Form1->windowTitle(), titleWithRate());
    EXPECT_TRUE(FileLock::isBusy(file(".Default.gryt.lock")));
    closeAndQuit();
    EXPECT_FALSE(QFile::exists(file(".Default.gryt.lock")));
    EXPECT_TRUE(QFile::exists(file("Default.gryt")));
}

// --- Closes that cannot save ------------------------------------------------------------

TEST_F(RecoveryTest, AFailedSaveAtCloseKeepsTheWindowAndSaveAsThenWorks) {
    ASSERT_TRUE(QDir(programDir()).mkdir("Default.gryt")); // no file can go there
    start();
    bool closed = false;
    QObject::connect(Form1, &TForm1::formClosed, [&] { closed = true; });
    Form1->X1->trigger();
    EXPECT_FALSE(closed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, "Cannot save");

    ASSERT_TRUE(withModal(chooseFile(file("kept.gryt")), [] { Form1->SaveAs1->trigger(); }));
    EXPECT_EQ(Form1->getFileName(), "kept.gryt");
    QFile::remove(file("kept.gryt"));
    Form1->X1->trigger();
    EXPECT_TRUE(closed);
    EXPECT_EQ(bytesOf(file("kept.gryt")), encodeWorldFile(canvas()->world()));
    EXPECT_EQ(messages.size(), 1u);
}

// After a signal nobody may be there to answer: the world goes to the recovery folder, and
// standard error says where.
TEST_F(RecoveryTest, ASignalCloseThatCannotSaveKeepsTheWorldInTheRecoveryFolder) {
    const struct {
        const char* name;
        bool secondGryt; // else Default.gryt cannot be written
    } cases[] = {{"save fails", false}, {"a second Gryt", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir place; // a state folder of its own for each case
        ScopedEnv state("XDG_STATE_HOME", place.path());
        QDir(programDir()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(programDir()));
        FileLock firstGryt(file(".Default.gryt.lock"));
        if (c.secondGryt) {
            ASSERT_EQ(firstGryt.tryLock(), FileLock::Result::Locked);
        } else {
            ASSERT_TRUE(QDir(programDir()).mkdir("Default.gryt"));
        }
        start();
        const auto [ended, stdErr] = closeBySignal();
        const QString err = QString::fromStdString(stdErr);
        EXPECT_TRUE(ended);
        EXPECT_EQ(err.contains("Gryt: Cannot save"), !c.secondGryt) << err.toStdString();
        const QRegularExpressionMatch kept =
            QRegularExpression("Gryt: The world was kept in the recovery folder \\((.*)\\)\n")
                .match(err);
        ASSERT_TRUE(kept.hasMatch()) << err.toStdString();
        const QString path = kept.captured(1);
        EXPECT_TRUE(path.startsWith(QString::fromStdString(place.path()) + "/gryt/recovery/"))
            << path.toStdString();
        // The world as it was at the close (a hidden world does not step, but its grain list
        // may be shuffled since).
        const auto copy = bytesOf(path);
        const auto cells = cellBytes(canvas()->world());
        ASSERT_EQ(copy.size(), encodeWorldFile(canvas()->world()).size());
        EXPECT_TRUE(std::equal(cells.begin(), cells.end(), copy.end() - cells.size()));
        EXPECT_TRUE(Form1->getFilePath().isEmpty());
        EXPECT_FALSE(QFileInfo(file("Default.gryt")).isFile());
        quit();
    }
}

// --- Left-over copies at start ------------------------------------------------------------

TEST_F(RecoveryTest, LeftOverCopiesAreOfferedNewestFirstAndEnterRestoresTheNewest) {
    writeWorld(file("Default.gryt"), 112, 192);
    ASSERT_TRUE(QDir().mkpath(file("worlds")));
    writeWorld(file("worlds/pile.gryt"), 32, 32); // saved before the crash
    leaveCopy("Untitled.4000001.gryt", 64, 48, "", 3600);
    const auto pile = leaveCopy("pile.4000002.gryt", 96, 64, file("worlds/pile.gryt"), 60);

    ASSERT_TRUE(startWithOffer([this](RecoveryDialog* dialog) {
        EXPECT_EQ(rowsOf(dialog), QStringList({"pile.gryt | 96 x 64", "Untitled | 64 x 48"}));
        EXPECT_EQ(dialog->list->topLevelItem(0)->text(3), file("worlds/pile.gryt"));
        QTest::keyClick(dialog->list, Qt::Key_Return);
    }));
    EXPECT_EQ(worldSize(), QSize(96, 64));
    EXPECT_EQ(encodeWorldFile(canvas()->world()), pile);
    // Untitled, showing where it came from: Save asks, with that file filled in.
    EXPECT_TRUE(Form1->getFilePath().isEmpty());
    EXPECT_EQ(Form1->windowTitle(),
              titleWithRate("(recovered from " + file("worlds/pile.gryt") + ")"));

    // The restored copy is this run's own now: it stays until a normal end.
    EXPECT_EQ(worldFilesIn(recoveryFolder()).size(), 2u);
    const QString own = Form1->autosaver().copyPath();
    EXPECT_EQ(bytesOf(own), pile);
    EXPECT_FALSE(QFile::exists(recoveryFolder() + "/pile.4000002.gryt"));
    const auto acceptOffered = [](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text(), "pile.gryt");
        static_cast<QDialog*>(dialog)->accept();
    };
    ASSERT_TRUE(withModal(acceptOffered, [] { Form1->X1->trigger(); }));
    EXPECT_EQ(bytesOf(file("worlds/pile.gryt")), pile) << "saved where the user chose";
    EXPECT_EQ(worldFilesIn(recoveryFolder()), QStringList({"Untitled.4000001.gryt"}));
    EXPECT_TRUE(messages.empty());
}

// An origin file is outside input: a restored world never writes to the path it names unless
// the user chooses that path in a dialog, and only a world file is offered there.
TEST_F(RecoveryTest, ARestoredWorldIsWrittenOnlyWhereTheUserChooses) {
    ScopedEnv home("HOME", dir.path() + "/home");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir.path()) + "/home"));
    writeFile(file("notes.txt"), "a user's notes\n");
    writeWorld(file("outside.gryt"), 32, 32); // a world file, outside the home folder
    const struct {
        const char* name;
        QString target;  // the file that must stay as it is
        QString origin;  // what the origin file says
        QString offered; // the name filled in at Save
        QString shown;   // the path in the title and the dialog
    } cases[] = {
        {"a text file", file("notes.txt"), file("notes.txt"), "", file("notes.txt")},
        {"outside the home folder", file("outside.gryt"), file("outside.gryt"), "outside.gryt",
         file("outside.gryt")},
        {"a path with a newline", file("notes.txt"), file("notes.txt") + "\n" + file("x.gryt"), "",
         file("notes.txt") + QChar::ReplacementCharacter + file("x.gryt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(recoveryFolder()).removeRecursively();
        const QByteArray before = readFile(c.target);
        leaveCopy("w.4000001.gryt", 64, 48, c.origin, 60);
        ASSERT_TRUE(startWithOffer([&c](RecoveryDialog* dialog) {
            EXPECT_EQ(dialog->list->topLevelItem(0)->text(3), c.shown);
            QTest::keyClick(dialog->list, Qt::Key_Return);
        }));
        ASSERT_EQ(worldSize(), QSize(64, 48));
        EXPECT_TRUE(Form1->getFilePath().isEmpty());
        EXPECT_EQ(Form1->windowTitle(), titleWithRate("(recovered from " + c.shown + ")"));
        bool closed = false;
        QObject::connect(Form1, &TForm1::formClosed, [&] { closed = true; });

        QString name, folder;
        ASSERT_TRUE(withModal(noteOfferedName(name, folder), [] { Form1->Save1->trigger(); }));
        EXPECT_EQ(name, c.offered);
        if (!c.offered.isEmpty()) {
            EXPECT_EQ(folder, programDir());
        }
        ASSERT_TRUE(withModal(cancelDialog, [] { Form1->X1->trigger(); }));
        EXPECT_FALSE(closed) << "Cancel goes back to the window";
        ASSERT_TRUE(withModal(chooseFile(file("mine.gryt")), [] { Form1->X1->trigger(); }));
        EXPECT_TRUE(closed);
        EXPECT_EQ(bytesOf(file("mine.gryt")), encodeWorldFile(canvas()->world()));
        EXPECT_EQ(readFile(c.target), before);
        if (c.origin != c.target) {
            EXPECT_FALSE(QFile::exists(c.origin)) << "nothing made at the path either";
        }
        EXPECT_TRUE(messages.empty());
        quit();
        QFile::remove(file("mine.gryt"));
        QFile::remove(file("Gryt4.ini")); // else the next start would be portable
    }
}

TEST_F(RecoveryTest, DiscardDeletesTheChosenCopiesAndLaterKeepsThem) {
    writeWorld(file("Default.gryt"), 112, 192);
    const struct {
        const char* name;
        std::function<void(RecoveryDialog*)> act;
        QStringList left;
    } cases[] = {
        {"Later",
         [](RecoveryDialog* d) { d->laterButton->click(); },
         {"a.4000001.gryt", "b.4000002.gryt"}},
        {"Discard all",
         [](RecoveryDialog* d) {
             d->list->selectAll();
             // none left: the dialog closes
             EXPECT_EQ(discardAnswering(d, "&Discard"), "Discard 2 recovery copies?");
         },
         {}},
        {"Discard one, then Later",
         [](RecoveryDialog* d) {
             d->discardButton->click(); // the newest, selected at first
             EXPECT_EQ(rowsOf(d), QStringList({"a.gryt | 64 x 48"}));
             EXPECT_TRUE(d->isVisible());
             d->laterButton->click();
         },
         {"a.4000001.gryt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(recoveryFolder()).removeRecursively();
        leaveCopy("a.4000001.gryt", 64, 48, file("a.gryt"), 120);
        leaveCopy("b.4000002.gryt", 64, 48, file("b.gryt"), 60);
        ASSERT_TRUE(startWithOffer(c.act));
        EXPECT_EQ(worldSize(), QSize(112, 192)) << "the world it would have shown";
        EXPECT_TRUE(Form1->getFilePath().isEmpty());
        EXPECT_EQ(worldFilesIn(recoveryFolder()), c.left);
        EXPECT_EQ(QDir(recoveryFolder()).entryList({"*.origin"}).size(), c.left.size());
        quit();
        // What is left is offered again at the next start.
        EXPECT_EQ(startWithOffer([](RecoveryDialog* d) { d->laterButton->click(); }),
                  !c.left.isEmpty());
        quit();
    }
}

// A copy deleted cannot be had back: more than one is discarded only once the user says so, in
// a question that names how many; one goes at once, as before.
TEST_F(RecoveryTest, DiscardingMoreThanOneCopyAsksFirst) {
    const struct {
        const char* name;
        int chosen;
        QString answer;
        QString asked;
        QStringList left;
    } cases[] = {
        {"one copy: no question",
         1,
         "",
         "",
         {"a.4000001.gryt", "b.4000002.gryt", "c.4000003.gryt"}},
        {"three, cancelled",
         3,
         "Cancel",
         "Discard 3 recovery copies?",
         {"a.4000001.gryt", "b.4000002.gryt", "c.4000003.gryt", "d.4000004.gryt"}},
        {"three, discarded", 3, "&Discard", "Discard 3 recovery copies?", {"a.4000001.gryt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(recoveryFolder()).removeRecursively();
        leaveCopy("a.4000001.gryt", 64, 48, "", 240);
        leaveCopy("b.4000002.gryt", 64, 48, "", 180);
        leaveCopy("c.4000003.gryt", 64, 48, "", 120);
        leaveCopy("d.4000004.gryt", 64, 48, "", 60);
        RecoveryFolder folder(recoveryFolder());
        RecoveryDialog dialog(folder, folder.leftOver());
        for (int row = 0; row < c.chosen; ++row) // the newest ones
            dialog.list->topLevelItem(row)->setSelected(true);
        EXPECT_EQ(discardAnswering(&dialog, c.answer), c.asked);
        EXPECT_EQ(worldFilesIn(recoveryFolder()), c.left);
        EXPECT_EQ(dialog.list->topLevelItemCount(), c.left.size());
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(RecoveryTest, ADamagedCopyIsListedAsSuchAndCanOnlyBeDiscarded) {
    auto bytes = leaveCopy("cut.4000001.gryt", 64, 48, "", 10);
    bytes.resize(bytes.size() - 1);
    writeFileBytes((recoveryFolder() + "/cut.4000001.gryt").toStdString(), bytes);
    ASSERT_TRUE(startWithOffer([](RecoveryDialog* dialog) {
        EXPECT_EQ(rowsOf(dialog), QStringList({"Untitled | damaged: file ends early"}));
        EXPECT_FALSE(dialog->restoreButton->isEnabled());
        QTest::keyClick(dialog->list, Qt::Key_Return); // nothing to restore
        EXPECT_TRUE(dialog->isVisible());
        dialog->discardButton->click();
    }));
    EXPECT_EQ(worldSize(), QSize(240, 260));
    EXPECT_TRUE(worldFilesIn(recoveryFolder()).isEmpty());
}

// Discarding many copies from a folder that will not let them go: one message, not one each.
TEST_F(RecoveryTest, CopiesThatCannotBeDiscardedAreToldInOneMessage) {
    const struct {
        int failing;
        QString text;
    } cases[] = {{1, "Cannot discard"}, {3, "Cannot discard 3 copies"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        QDir(recoveryFolder()).removeRecursively();
        messages.clear();
        messageDetails.clear();
        leaveCopy("ok.4000001.gryt", 64, 48, "", 60);
        RecoveryFolder folder(recoveryFolder());
        std::vector<RecoveryCopy> copies = folder.leftOver();
        ASSERT_EQ(copies.size(), 1u);
        for (int i = 0; i < c.failing; ++i) { // a folder where a copy should be cannot go
            RecoveryCopy stuck;
            stuck.path = recoveryFolder() + QString("/d%1.400001%1.gryt").arg(i);
            ASSERT_TRUE(QDir().mkpath(stuck.path + "/inside"));
            copies.push_back(stuck);
        }
        RecoveryDialog dialog(folder, copies);
        dialog.list->selectAll();
        discardAnswering(&dialog, "&Discard");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].second, c.text);
        for (int i = 0; i < c.failing; ++i)
            EXPECT_TRUE(messageDetails[0].contains(copies[1 + i].path)) << i;
        EXPECT_EQ(dialog.list->topLevelItemCount(), c.failing) << "the stuck ones stay listed";
        EXPECT_FALSE(QFile::exists(copies[0].path));
        EXPECT_FALSE(QFile::exists(RecoveryFolder::originFile(copies[0].path)));
    }
}

// An origin file whose copy never fitted, and the lock of its gone process, are cleared at the
// next start; the copy of another gone process stays offered.
TEST_F(RecoveryTest, ACopyThatNeverFittedLeavesNothingBehind) {
    leaveCopy("x.4000002.gryt", 64, 48, "", 60);
    writeFile(recoveryFolder() + "/4000002.lock", "");
    writeFile(recoveryFolder() + "/w.4000001.origin", file("w.gryt").toUtf8());
    writeFile(recoveryFolder() + "/4000001.lock", "");
    ASSERT_TRUE(startWithOffer([](RecoveryDialog* dialog) {
        EXPECT_EQ(rowsOf(dialog), QStringList({"Untitled | 64 x 48"}));
        dialog->laterButton->click();
    }));
    EXPECT_EQ(QDir(recoveryFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"4000002.lock", "x.4000002.gryt", "x.4000002.origin"}));
}

TEST_F(RecoveryTest, CopiesOfARunningGrytAreNotOffered) {
    leaveCopy("Untitled.4000001.gryt", 64, 48, "", 10);
    {
        FileLock running(recoveryFolder() + "/4000001.lock"); // as that Gryt holds it
        ASSERT_EQ(running.tryLock(), FileLock::Result::Locked);
        EXPECT_FALSE(startWithOffer([](RecoveryDialog* d) { d->laterButton->click(); }));
        quit();
    }
    EXPECT_TRUE(startWithOffer([](RecoveryDialog* d) { d->laterButton->click(); }))
        << "offered once that Gryt is gone";
}

// --- Autosave -----------------------------------------------------------------------------

TEST_F(RecoveryTest, AutosaveKeepsACopyWhileRunningAndRemovesItAtANormalEnd) {
    const struct {
        const char* name;
        QByteArray settings; // Gryt4.ini beside the program: portable
        QString folder;      // where copies go
        bool ends;           // by Exit without saving, else by Save and exit
    } cases[] = {
        {"per user", "", recoveryFolder(), false},
        {"portable", "[Gryt]\r\nAutosaveSeconds=1\r\n", portableRecoveryFolder(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(programDir()).removeRecursively();
        QDir(stateFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(programDir()));
        if (!c.settings.isEmpty()) writeFile(file("Gryt4.ini"), c.settings);
        ASSERT_NO_FATAL_FAILURE(startShown());
        if (c.settings.isEmpty()) {
            EXPECT_EQ(Form1->autosaver().interval(), 60);
            Form1->autosaver().setInterval(1);
        }
        ASSERT_TRUE(waitUntil([] { return Form1->autosaver().copiesWritten() >= 2; }, 10000))
            << "a stepping world is copied every second";
        const QString copy = Form1->autosaver().copyPath();
        EXPECT_EQ(QFileInfo(copy).absolutePath(), c.folder);
        EXPECT_EQ(QFileInfo(copy).fileName(), QString("Untitled.%1.gryt").arg(getpid()));
        EXPECT_EQ(bytesOf(copy).size(), encodeWorldFile(canvas()->world()).size());
        EXPECT_TRUE(QFile::exists(c.folder + "/" + QString::number(getpid()) + ".lock"));
        (c.ends ? Form1->N2 : Form1->X1)->trigger();
        EXPECT_EQ(QDir(c.folder).entryList(QDir::Files | QDir::Hidden), QStringList());
        quit();
        if (c.settings.isEmpty()) {
            EXPECT_TRUE(readFile(file("Gryt4.ini")).contains("ShowFPS"));
            EXPECT_FALSE(readFile(file("Gryt4.ini")).contains("Autosave"))
                << "a key of ours that was not there is not written";
        } else {
            EXPECT_FALSE(QFile::exists(stateFolder())) << "portable: nothing in the user's";
            EXPECT_TRUE(readFile(file("Gryt4.ini")).startsWith(c.settings));
        }
        EXPECT_FALSE(QFile::exists(file(".Default.gryt.lock")));
        messages.clear();
    }
}

TEST_F(RecoveryTest, AutosaveOffWritesNothing) {
    writeFile(file("Gryt4.ini"), "[Gryt]\nAutosaveSeconds=0\n");
    ASSERT_NO_FATAL_FAILURE(startShown());
    EXPECT_EQ(Form1->autosaver().interval(), 0);
    const int64_t steps = canvas()->getStepCount();
    QTest::qWait(2500);
    EXPECT_GT(canvas()->getStepCount(), steps) << "the world changed meanwhile";
    EXPECT_EQ(Form1->autosaver().copiesWritten(), 0);
    EXPECT_FALSE(QFile::exists(portableRecoveryFolder()));
    EXPECT_FALSE(QFile::exists(stateFolder()));
}

// A copy that cannot be written is told in the window once, in a box that does not stop the
// world; its origin file does not stay behind.
TEST_F(RecoveryTest, ACopyThatCannotBeWrittenIsToldOnceWhileTheWorldGoesOn) {
    const QString ownCopy = QString("/Untitled.%1.gryt").arg(getpid());
    const struct {
        const char* name;
        std::function<void()> block;
    } cases[] = {
        {"the folder cannot be made",
         [this] {
             ASSERT_TRUE(QDir().mkpath(stateFolder() + "/gryt"));
             writeFile(recoveryFolder(), "a file where the folder should be");
         }},
        {"the copy cannot be written",
         [&, this] { ASSERT_TRUE(QDir().mkpath(recoveryFolder() + ownCopy + "/inside")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(recoveryFolder());
        QDir(stateFolder()).removeRecursively();
        ASSERT_NO_FATAL_FAILURE(c.block());
        ASSERT_NO_FATAL_FAILURE(startShown());
        testing::internal::CaptureStderr();
        Form1->autosaver().saveNow();
        Form1->autosaver().waitUntilWritten();
        const auto boxes = [] { return Form1->findChildren<QMessageBox*>(); };
        ASSERT_TRUE(waitUntil([&] { return boxes().size() == 1 && boxes()[0]->isVisible(); }));
        QMessageBox* box = boxes()[0];
        EXPECT_EQ(box->text(), "Cannot keep a recovery copy");
        EXPECT_TRUE(box->informativeText().contains(recoveryFolder()))
            << box->informativeText().toStdString();
        EXPECT_FALSE(box->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        const int64_t steps = canvas()->getStepCount();
        EXPECT_TRUE(waitUntil([&] { return canvas()->getStepCount() > steps + 5; }))
            << "the world goes on while the box shows";

        box->close(); // the same trouble again is not told again
        canvas()->stepOnce();
        Form1->autosaver().saveNow();
        Form1->autosaver().waitUntilWritten();
        QTest::qWait(50);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(boxes().size(), 1);
        const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
        EXPECT_EQ(err.count("Gryt: Cannot keep a recovery copy ("), 1) << err.toStdString();
        EXPECT_TRUE(QDir(recoveryFolder()).entryList({"*.origin"}).isEmpty());
        EXPECT_TRUE(messages.empty());
        quit();
    }
}

TEST_F(RecoveryTest, AWorkerThatCannotStartIsToldOnceAndTheCloseStillSaves) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->worldMenu->Pause1->trigger();
    gryt::failThreadStartsForTests(true);
    testing::internal::CaptureStderr();
    for (int tick = 0; tick < 3; ++tick) {
        canvas()->stepOnce(); // a new world each time, so each tick has a copy to write
        Form1->autosaver().saveNow();
    }
    const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(err.count("Gryt: Cannot keep a recovery copy (no thread to write it: "), 1)
        << err.toStdString();
    EXPECT_EQ(Form1->autosaver().copiesWritten(), 0);
    const QByteArray world = worldBytes();
    closeAndQuit(); // still without threads: the close must not wait for a worker
    gryt::failThreadStartsForTests(false);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(readFile(file("Default.gryt")), world);
    EXPECT_TRUE(worldFilesIn(recoveryFolder()).isEmpty());
}

} // namespace
