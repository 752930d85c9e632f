#pragma once
#include <QString>
#include <QStringList>

/// Creates every window once, in this order, each into its global: Form1, frmNew, frmAbout,
/// then the tool windows frmTool, frmGrytSetting, frmMoveSetting, frmSetting, frmColor (those
/// this build has). The program's folder is the executable's, the command line the
/// application's own (without the program name).
void createWindows();

/// The same with a chosen program folder (Gryt4.ini, Default.gryt and Help/ live there) and
/// command-line arguments (without the program name). Tests use it with a temporary folder.
void createWindows(const QString& programDir, const QStringList& arguments);

/// Destroys the windows in reverse order and clears their globals. The canvas stops its
/// stepping thread as it goes.
void destroyWindows();
