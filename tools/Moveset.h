#pragma once
#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

/// The move rule editor: edits one user rule table (5 or 6), one neighbour status at a time.
/// Every edit reaches the tables of the grain kinds that use the edited table at once.
class TfrmMoveSetting : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmMoveSetting(QWidget* parent = nullptr);

    /// Shows the sixteen slots of the current status and their shares.
    void refreshView();
    /// Copies the edited table into the tables of every grain kind that uses it.
    void applyToKinds();

    /// The rule table shown and edited; set by the grain kind window before it shows us.
    int editedTable = 0;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // up
    QCheckBox* CheckBox2 = nullptr; // left
    QCheckBox* CheckBox3 = nullptr; // right
    QCheckBox* CheckBox4 = nullptr; // down
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* lblUp = nullptr;
    QLabel* lblLeft = nullptr;
    QLabel* lblDown = nullptr;
    QLabel* lblRight = nullptr;
    QLabel* lblStop = nullptr;
    std::array<QPushButton*, 16> slotButtons{}; // Button1..Button16
    QPushButton* btnUpDown = nullptr;
    std::array<QPushButton*, 5> presetButtons{}; // Button17..Button21
    QPushButton* btnCopyFrom = nullptr;
    QPushButton* Button22 = nullptr; // "Close"

  private slots:
    void CheckBox1Click();
    void btnUpDownClick();
    void btnCopyFromClick();
    void Button22Click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int currentStatus() const;
    void showSlot(int i);
    void showCounts();
    void cycleSlot(int i);
    void presetClick(int preset);
    void FormKeyDown(QKeyEvent* event);
};

extern TfrmMoveSetting* frmMoveSetting;
