#include "app/AppIcon.h"
#include "app/Application.h"
#include "app/Unit1.h"
#include "platform/MessageBox.h"
#include "platform/QuitSignals.h"
#include <QApplication>
#include <exception>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gryt");
    QApplication::setWindowIcon(programIcon());
    // Closing the main window ends the program, even while tool windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        createWindows();
        QObject::connect(Form1, &TForm1::formClosed, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        platform::closeOnQuitSignals(Form1);
        Form1->show();
        app.exec();
    } catch (const std::exception& e) {
        platform::showMessage(nullptr, "Gryt", QString::fromLocal8Bit(e.what()));
    }
    destroyWindows();
    return 0;
}
