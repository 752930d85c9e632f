// Where the settings file, the untitled world, the help pages and the example worlds are, in
// both modes.
#include "app/Unit1.h"
#include "app/UserFiles.h"
#include "canvas/Grytcanvas.h"
#include "tests/support/ProgramTest.h"
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <optional>

namespace {

// Turns the std::string paths that TempDir and ScopedEnv use into QString for comparison with
// UserFiles results.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Every file below folder, for failure messages.
std::string filesUnder(const QString& folder) {
    // Hidden files are listed too, and every subfolder is walked.
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files.join(' ').toStdString();
}

// Creates the parent folders first, then writes an empty file at path.
void touch(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    writeFile(path, QByteArray());
}

// An absolute XDG_CONFIG_HOME or XDG_DATA_HOME gets gryt appended, with extra trailing slashes
// dropped. An unset, empty or relative one falls back to HOME's .config or .local/share, and each
// variable is judged on its own.
TEST(UserFiles, PerUserFilesFollowTheXdgVariablesOrTheHomeFolder) {
    // program stays empty, so no Gryt4.ini beside it puts these cases in portable mode.
    TempDir home, program;
    ScopedEnv homeVar("HOME", home.path());
    const QString h = q(home.path());
    const QString homeSettings = h + "/.config/gryt/Gryt4.ini";
    const QString homeWorld = h + "/.local/share/gryt/Default.gryt";
    const struct {
        const char* name;
        std::optional<std::string> config, data;
        QString settings, world;
    } cases[] = {
        {"set", "/cfg", "/dat", "/cfg/gryt/Gryt4.ini", "/dat/gryt/Default.gryt"},
        {"trailing slashes", "/cfg/", "/dat//", "/cfg/gryt/Gryt4.ini", "/dat/gryt/Default.gryt"},
        {"unset", std::nullopt, std::nullopt, homeSettings, homeWorld},
        {"empty", "", "", homeSettings, homeWorld},
        {"relative", "cfg", "./dat", homeSettings, homeWorld},
        {"only one set", std::nullopt, "/dat", homeSettings, "/dat/gryt/Default.gryt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // nullopt stands for the unset variable in the cases named unset and only one set.
        ScopedEnv config("XDG_CONFIG_HOME", c.config);
        ScopedEnv data("XDG_DATA_HOME", c.data);
        const UserFiles files(q(program.path()));
        EXPECT_FALSE(files.isPortable());
        EXPECT_EQ(files.settingsFile(), c.settings);
        EXPECT_EQ(files.defaultWorld(), c.world);
    }
}

// A Gryt4.ini in the program's folder outweighs the XDG variables: the settings and the untitled
// world both go beside the program.
TEST(UserFiles, AGryt4IniBesideTheProgramKeepsBothFilesThere) {
    TempDir program;
    ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    ScopedEnv data("XDG_DATA_HOME", "/dat");
    touch(q(program.file("Gryt4.ini")));
    const UserFiles files(q(program.path()));
    EXPECT_TRUE(files.isPortable());
    EXPECT_EQ(files.settingsFile(), q(program.file("Gryt4.ini")));
    EXPECT_EQ(files.defaultWorld(), q(program.file("Default.gryt")));
}

// Help and examples come from the program's own folder when it has them, else from share/gryt
// beside bin. When neither exists, the paths still name the program's folder. The folder is
// Examples beside the program but examples under share.
TEST(UserFiles, HelpAndExamplesBesideTheProgramElseInTheInstalledShareFolder) {
    const struct {
        const char* name;
        bool beside, installed;
        const char* expectedHelp;     // under the temporary prefix
        const char* expectedExamples; // the same
    } cases[] = {
        {"build folder", true, false, "/bin/Help/index.html", "/bin/Examples"},
        {"installed", false, true, "/share/gryt/Help/index.html", "/share/gryt/examples"},
        {"both: the program's own wins", true, true, "/bin/Help/index.html", "/bin/Examples"},
        {"neither: named beside the program", false, false, "/bin/Help/index.html",
         "/bin/Examples"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh prefix per case keeps one case's folders from deciding the next.
        TempDir prefix;
        const QString p = q(prefix.path());
        ASSERT_TRUE(QDir().mkpath(p + "/bin"));
        if (c.beside) {
            ASSERT_TRUE(QDir().mkpath(p + "/bin/Help"));
            ASSERT_TRUE(QDir().mkpath(p + "/bin/Examples"));
        }
        if (c.installed) {
            ASSERT_TRUE(QDir().mkpath(p + "/share/gryt/Help"));
            ASSERT_TRUE(QDir().mkpath(p + "/share/gryt/examples"));
        }
        // The program folder is prefix/bin, so the installed layout is looked for at
        // prefix/share/gryt.
        const UserFiles files(p + "/bin");
        EXPECT_EQ(files.helpPage("index.html"), p + c.expectedHelp);
        EXPECT_EQ(files.examplesFolder(), p + c.expectedExamples);
    }
}

// The program's own folder (programDir()) and the user's folders are apart here.
class UserFilesAppTest : public ProgramTest {
  protected:
    QString configDir() const { return q(dir.path()) + "/home/config"; }
    QString dataDir() const { return q(dir.path()) + "/home/data"; }
    // Members, so both variables are in force for every start() in a test. They are initialised
    // after the ProgramTest base, whose dir they use.
    ScopedEnv config{"XDG_CONFIG_HOME", dir.path() + "/home/config"};
    ScopedEnv data{"XDG_DATA_HOME", dir.path() + "/home/data"};
};

// Nothing is written at start. Closing creates the XDG folders and writes the 100 by 64 world and
// the settings there, leaves the program's folder empty and shows no message. The next start reads
// both back.
TEST_F(UserFilesAppTest, TheUsersFoldersAreMadeOnTheFirstWriteAndReadAtTheNextStart) {
    start();
    EXPECT_FALSE(Form1->files().isPortable());
    EXPECT_FALSE(QFileInfo::exists(configDir())); // nothing written before the close
    Form1->newWorld(100, 64);
    // A value to look for after the restart, proving the settings file was read.
    Form1->showFPS = false;
    closeAndQuit();
    EXPECT_TRUE(QFileInfo::exists(configDir() + "/gryt/Gryt4.ini"));
    EXPECT_TRUE(QFileInfo::exists(dataDir() + "/gryt/Default.gryt"));
    EXPECT_TRUE(QDir(programDir()).isEmpty());
    EXPECT_TRUE(messages.empty());

    start();
    EXPECT_EQ(worldSize(), QSize(100, 64));
    EXPECT_FALSE(Form1->showFPS);
}

// ShowFPS=0 in a Gryt4.ini beside the program turns on portable mode and is read at start. The
// world is then saved beside it, and no gryt folder appears under either XDG folder.
TEST_F(UserFilesAppTest, PortableModeKeepsBothFilesBesideTheProgram) {
    ASSERT_NO_FATAL_FAILURE(writeFile(file("Gryt4.ini"), "[Gryt]\nShowFPS=0\n"));
    start();
    EXPECT_TRUE(Form1->files().isPortable());
    EXPECT_FALSE(Form1->showFPS);
    Form1->newWorld(100, 64);
    closeAndQuit();
    EXPECT_TRUE(QFileInfo::exists(file("Default.gryt")));
    // On failure, the message lists what was written there.
    EXPECT_FALSE(QFileInfo::exists(configDir() + "/gryt")) << filesUnder(configDir());
    EXPECT_FALSE(QFileInfo::exists(dataDir() + "/gryt")) << filesUnder(dataDir());

    start();
    EXPECT_EQ(worldSize(), QSize(100, 64));
}

// Each of the four commands opens a file dialog. With no world file named it starts in HOME, and
// with pile.gryt given as the argument it starts in that file's folder.
TEST_F(UserFilesAppTest, FileDialogsStartInTheWorldsFolderElseTheHomeFolder) {
    const QString home = q(dir.path()) + "/home/user";
    const QString worlds = q(dir.path()) + "/worlds";
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(QDir().mkpath(worlds));
    ScopedEnv homeVar("HOME", home.toStdString());
    writeWorld(worlds + "/pile.gryt", 64, 48);

    // Triggers command, reads the folder its file dialog opened in, then cancels the dialog so the
    // command returns.
    const auto startFolder = [](QAction* command) {
        QString folder;
        withModal(
            [&](QWidget* dialog) {
                folder = qobject_cast<QFileDialog*>(dialog)->directory().absolutePath();
                cancelDialog(dialog);
            },
            [command] { command->trigger(); });
        return folder;
    };
    const struct {
        const char* name;
        QStringList arguments;
        QString expected;
    } cases[] = {
        {"untitled", {}, home},
        {"titled", {worlds + "/pile.gryt"}, worlds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.arguments);
        for (QAction* command : {Form1->Open1, Form1->SaveAs1, Form1->N12, Form1->N13})
            EXPECT_EQ(startFolder(command), c.expected) << command->text().toStdString();
        // Quit before the next case so start() runs again with that case's arguments.
        quit();
    }
}

} // namespace
