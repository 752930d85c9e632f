// The real program as processes: two at once on one Default.gryt, and one killed outright,
// whose recovery copy the next start (this test's own windows) offers and restores.
#include "app/RecoveryDialog.h"
#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "core/Worldfile.h"
#include "tests/app/ProgramProcess.h"
#include "tests/support/ProgramTest.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <csignal>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The settings apart from the program's folder: written there, they would make the next start
// portable.
class RecoveryProcessTest : public ProgramTest {
  protected:
    /// The program in this test's program folder, with the same per-user folders as the
    /// windows that start() makes here.
    std::unique_ptr<ProgramProcess> run() {
        const std::string root = dir.path();
        auto program = std::make_unique<ProgramProcess>(
            file("gryt").toStdString(),
            ProgramProcess::Folders{root + "/config", root, root + "/state"});
        EXPECT_TRUE(program->started());
        EXPECT_TRUE(program->waitUntilReady());
        return program;
    }
    ScopedEnv config{"XDG_CONFIG_HOME", dir.path() + "/config"};
};

// The copy a signal close names on standard error, or "".
QString keptCopy(const std::string& err) {
    const QRegularExpressionMatch m =
        QRegularExpression("The world was kept in the recovery folder \\((.*)\\)\n")
            .match(QString::fromStdString(err));
    return m.hasMatch() ? m.captured(1) : QString();
}

TEST_F(RecoveryProcessTest, TwoProgramsOnOneDefaultWorldLoseNeitherWorld) {
    for (const bool firstEndsFirst : {true, false}) {
        SCOPED_TRACE(firstEndsFirst ? "the first ends first" : "the second ends first");
        QFile::remove(file("Default.gryt"));
        QDir(recoveryFolder()).removeRecursively();
        auto first = run();
        auto second = run(); // finds Default.gryt locked
        ProgramProcess& early = firstEndsFirst ? *first : *second;
        ProgramProcess& late = firstEndsFirst ? *second : *first;
        early.signal(SIGTERM);
        ASSERT_TRUE(early.waitForExit());
        const auto afterEarly = readFileBytes(file("Default.gryt").toStdString());
        late.signal(SIGTERM);
        ASSERT_TRUE(late.waitForExit());
        EXPECT_EQ(first->exitCode(), 0);
        EXPECT_EQ(second->exitCode(), 0);

        // The first one's world is in Default.gryt, the second one's in its recovery copy.
        EXPECT_EQ(keptCopy(first->standardError()), QString()) << first->standardError();
        const QString copy = keptCopy(second->standardError());
        ASSERT_FALSE(copy.isEmpty()) << second->standardError();
        EXPECT_EQ(QFileInfo(copy).absolutePath(), recoveryFolder());
        const auto defaultWorld = readFileBytes(file("Default.gryt").toStdString());
        ASSERT_FALSE(defaultWorld.empty());
        if (firstEndsFirst) {
            EXPECT_EQ(defaultWorld, afterEarly) << "the second one never wrote Default.gryt";
        } else {
            EXPECT_TRUE(afterEarly.empty()) << "the second one never wrote Default.gryt";
        }

        // Both ended: the next start offers the second one's world, as it was.
        const auto kept = readFileBytes(copy.toStdString());
        ASSERT_TRUE(withModal(
            [&](QWidget* w) {
                auto* dialog = qobject_cast<RecoveryDialog*>(w);
                ASSERT_NE(dialog, nullptr);
                ASSERT_EQ(dialog->list->topLevelItemCount(), 1);
                EXPECT_EQ(dialog->list->topLevelItem(0)->text(0), "Untitled");
                dialog->restoreButton->click();
            },
            [this] { start(); }));
        EXPECT_EQ(encodeWorldFile(canvas()->world()), kept);
        EXPECT_EQ(readFileBytes(file("Default.gryt").toStdString()), defaultWorld);
        quit();
    }
}

TEST_F(RecoveryProcessTest, AKilledProgramLeavesAFreshCopyThatTheNextStartRestores) {
    // Beside the program, so that the program here and the windows below are portable alike.
    ASSERT_NO_FATAL_FAILURE(writeFile(file("Gryt4.ini"), "[Gryt]\nAutosaveSeconds=1\n"));
    const QString folder = programDir() + "/Recovery";
    auto program = run();
    const QString copy =
        folder + QString("/Untitled.%1.gryt").arg(static_cast<qint64>(program->id()));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(copy); }, 30000));
    // A stepping world changes all the time: the copy is written again and again.
    const QDateTime first = QFileInfo(copy).lastModified();
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(copy).lastModified() != first; }, 30000));

    // Not offered while that program runs.
    EXPECT_FALSE(withModal(cancelDialog, [this] { start(); }));
    quit();

    const QDateTime killed = QDateTime::currentDateTime();
    program->signal(SIGKILL);
    ASSERT_TRUE(program->waitForExit());
    // No older than the interval, give or take the write itself on a busy machine.
    const qint64 age = QFileInfo(copy).lastModified().msecsTo(killed);
    EXPECT_LE(age, 1000 + 1000) << "the copy was " << age << " ms old";
    const auto kept = readFileBytes(copy.toStdString());

    ASSERT_TRUE(withModal(
        [](QWidget* w) {
            auto* dialog = qobject_cast<RecoveryDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->list->topLevelItemCount(), 1);
            EXPECT_EQ(dialog->list->topLevelItem(0)->text(2), "240 x 260");
            dialog->restoreButton->click();
        },
        [this] { start(); }));
    EXPECT_EQ(encodeWorldFile(canvas()->world()), kept) << "exactly the copy's bytes";
    EXPECT_TRUE(Form1->getFilePath().isEmpty());
}

} // namespace
