/*
 * Creates the program's windows in a fixed order and destroys them in the reverse one. Each global
 * already set is skipped, so a second call creates nothing new; the no-argument form takes the
 * folder and the arguments, minus the program name, from the running application.
 */
#include "app/Application.h"
#include "app/ToolWindows.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/Unit3.h"
#include <QCoreApplication>

void createWindows() {
    createWindows(QCoreApplication::applicationDirPath(), QCoreApplication::arguments().mid(1));
}

void createWindows(const QString& programDir, const QStringList& arguments) {
    // Form1 first: its constructor runs before any other window exists.
    if (!Form1) Form1 = new TForm1(programDir, arguments);
    if (!frmNew) frmNew = new TfrmNew();
    if (!frmAbout) frmAbout = new TfrmAbout();
    toolWindows::create();
}

void destroyWindows() {
    toolWindows::destroy();
    delete frmAbout;
    frmAbout = nullptr;
    delete frmNew;
    frmNew = nullptr;
    delete Form1;
    Form1 = nullptr;
}
