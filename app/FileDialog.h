#pragma once
#include <QFileDialog>
#include <QStringList>

class QWidget;

/// A file dialog as every command of the program uses it: the chosen file need not exist,
/// no question before overwriting (the commands decide), the given filters.
///
/// A path typed into the name field shows a completion list, a popup window that takes every
/// key and click while it is open. When Enter accepts the dialog with that list up (or the
/// list turns up late, when its folder has been read), the list would outlive the dialog and
/// swallow the next key or click meant for the main window: it is closed with the dialog and
/// never shown while the dialog is hidden.
/// The filters of the dialogs that open world files.
QStringList worldFileFilters();

QFileDialog* makeFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                            const QStringList& filters);
