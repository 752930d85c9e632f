#pragma once
#include <QFileDialog>
#include <QStringList>

/// A file dialog as the main window's commands use them: with the given filters, for a file
/// that need not exist yet, never asking about overwriting (the commands decide that).
QFileDialog* makeFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                            const QStringList& filters);
