#include "app/CommandLine.h"
#include "app/LanguageChooser.h"
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstring>

int answerInfoOption(int argc, char** argv) {
    if (argc != 2) return -1;
    const char* option = argv[1];
    if (std::strcmp(option, "--version") == 0) {
        std::fputs("Gryt " GRYT_VERSION "\n", stdout);
        return 0;
    }
    if (std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0) {
        // The usage in the user's language, which needs an application object to hold its
        // translation; still no display.
        int count = 1;
        const QCoreApplication texts(count, argv);
        LanguageChooser language;
        language.installFor(QCoreApplication::applicationDirPath());
        //: Keep the lines under 80 characters and the options' column aligned.
        const QString usage = QCoreApplication::translate(
            "CommandLine",
            "Usage: gryt [WORLD.gryt]\n"
            "Paint with falling grains and watch them flow.\n"
            "\n"
            "With a world file, Gryt opens it; without one, it shows the untitled world\n"
            "it kept at its last close (or a new one).\n"
            "\n"
            "  --help     Show this text.\n"
            "  --version  Print the version.\n");
        std::fputs(usage.toLocal8Bit().constData(), stdout);

        return 0;
    }
    return -1;
}
