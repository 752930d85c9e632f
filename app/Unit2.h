#pragma once
#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// The modal "New gryt" dialog: the size of a new world, one of three presets or typed in.
/// On a valid Ok it replaces the world itself (through Form1->newWorld) before it closes.
/// It keeps its selection and texts between uses. A refused size keeps it open and says, below
/// the buttons, which sizes are allowed.
class TfrmNew : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmNew(QWidget* parent = nullptr);

    static constexpr int presetWidths[3] = {112, 240, 336};
    static constexpr int presetHeights[3] = {192, 260, 402};
    static constexpr int kFreeSize = 3; // item index of "Free size"

    /// Whether Ok takes a requested size: at least 16 wide and 24 high, and a world that the
    /// canvas would make of it holds at most 16,777,216 cells.
    static bool sizeAccepted(int width, int height);

    /// The selected item of the radio group, 0..3.
    int getItemIndex() const;
    /// Fills the edits from the selected item: preset numbers, or empty edits for Free size.
    void updateSizeEdits();

    // Controls, named as on the form.
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* radioItems[4] = {};
    QButtonGroup* radioGroup = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr; // width
    QLabel* Label2 = nullptr;
    QLineEdit* Edit2 = nullptr;     // height
    QPushButton* Button1 = nullptr; // "Ok"
    QPushButton* Button2 = nullptr; // "Cancel"
    /// Below the buttons, shown only after Ok refused a size: the sizes that are allowed.
    QLabel* limitLabel = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private slots:
    void RadioGroup1Click();
    void Button1Click();
    void Button2Click();
};

extern TfrmNew* frmNew;
