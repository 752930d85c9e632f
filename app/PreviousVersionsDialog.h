#pragma once
#include "app/PreviousVersions.h"
#include <QDialog>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

/// Lists the kept versions of a world file, newest first, each with the time that content was
/// saved and its size; for an untitled world every kept version, each with the name of its
/// file. "Open", the default button (and a double click), closes the dialog with the selected
/// version chosen; "Close" chooses none. The newest is selected at first, so Enter opens it.
class PreviousVersionsDialog : public QDialog {
    Q_OBJECT
  public:
    /// worldFile: the world's file, "" while untitled.
    PreviousVersionsDialog(std::vector<PreviousVersion> versions, const QString& worldFile,
                           QWidget* parent = nullptr);

    /// Shows the versions of worldFile in store; the one chosen, or none.
    static std::optional<PreviousVersion>
    choose(const PreviousVersions& store, const QString& worldFile, QWidget* parent = nullptr);

    /// The version that Open chose; none before, and after Close.
    const std::optional<PreviousVersion>& chosen() const { return choice; }

    QLabel* textLabel = nullptr;
    QTreeWidget* list = nullptr; // one row per version, newest first
    QPushButton* openButton = nullptr;
    QPushButton* closeButton = nullptr;

  private slots:
    void openClicked();

  private:
    std::vector<PreviousVersion> versions;
    std::optional<PreviousVersion> choice;
};
