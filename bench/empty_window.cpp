// The baseline for the program's start-up time and memory: an empty main window with a menu
// bar, shown and left running until it is closed or killed.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setCentralWidget(new QWidget);
    window.resize(240, 260);
    window.show();
    return QApplication::exec();
}
