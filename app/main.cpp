#include "app/AppIcon.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/LanguageChooser.h"
#include "app/Unit1.h"
#include "platform/MessageBox.h"
#include "platform/QuitSignals.h"
#include <QApplication>
#include <QTimer>
#include <exception>

int main(int argc, char* argv[]) {
    if (const int status = answerInfoOption(argc, argv); status >= 0) return status;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gryt");
    // Desktops match the window with its menu entry by this name (Wayland's app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.gryt.Gryt"));
    QApplication::setWindowIcon(programWindowIcon(QApplication::applicationDirPath()));
    // Before any window: each takes its texts as it is made.
    LanguageChooser language;
    language.installFor(QApplication::applicationDirPath());
    // Closing the main window ends the program, even while tool windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        createWindows();
        QObject::connect(Form1, &TForm1::formClosed, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        platform::closeOnQuitSignals(Form1);
        Form1->show();
        if (qEnvironmentVariableIsSet("GRYT_TEST_PRINT_DOCUMENTS")) {
            // Tests of an installed copy: Help › Index (F1) prints the page it finds, then
            // the program ends as if closed by the user.
            QTimer::singleShot(0, Form1, [] {
                Form1->Index1->trigger();
                Form1->close();
            });
        }
        app.exec();
    } catch (const std::exception& e) {
        platform::showMessage(nullptr, "Gryt", QString::fromLocal8Bit(e.what()));
    }
    destroyWindows();
    return 0;
}
