#pragma once
#include "app/RecoveryFolder.h"
#include <QDialog>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

/// Offers the recovery copies left by Gryt processes that ended without saving, one row each
/// with the world's name, the time of the copy and the world's size, newest first. "Restore",
/// the default button, closes the dialog with the selected copy chosen (at first the newest
/// one that can be read, so Enter restores it). "Discard" deletes the selected copies from the
/// folder and goes on with the rest, closing when none is left; for more than one copy it asks
/// first, naming how many (a copy deleted cannot be had back, and a selection of many is easily
/// made by mistake). "Later" keeps them all. A copy
/// that cannot be read is listed as damaged and can only be discarded.
class RecoveryDialog : public QDialog {
    Q_OBJECT
  public:
    RecoveryDialog(RecoveryFolder& folder, std::vector<RecoveryCopy> copies,
                   QWidget* parent = nullptr);

    /// Shows the dialog when the folder holds left-over copies. The copy to restore, or none.
    static std::optional<RecoveryCopy> offer(RecoveryFolder& folder, QWidget* parent = nullptr);

    /// The copy that Restore chose; none before, and after Later or Discard.
    const std::optional<RecoveryCopy>& chosen() const { return choice; }

    QLabel* textLabel = nullptr;
    QTreeWidget* list = nullptr; // one row per copy, in the order given
    QPushButton* restoreButton = nullptr;
    QPushButton* discardButton = nullptr;
    QPushButton* laterButton = nullptr;

  private slots:
    void restoreClicked();
    void discardClicked();
    void selectionChanged();

  private:
    void fillList();
    /// Asks whether count copies are to be discarded; true when the user says so.
    bool confirmDiscard(size_t count);
    /// The rows selected, in the list's order.
    std::vector<int> selectedRows() const;
    /// Says which of the chosen copies could not be discarded, in one message.
    void tellFailures(const std::vector<RecoveryCopy>& chosen,
                      const std::vector<RecoveryFolder::Failure>& failures);

    RecoveryFolder& folder;
    std::vector<RecoveryCopy> copies;
    std::optional<RecoveryCopy> choice;
};
