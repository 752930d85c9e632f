#pragma once
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

/// The settings window "Setting": the world's hole cycle, drawing switch and step interval,
/// and the main window's preferences (always on top, step rate in the title, stepping thread).
class TfrmSetting : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmSetting(QWidget* parent = nullptr);

    /// Sets every control from the canvas and the main window.
    void refreshView();

    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // "Auto open hole"
    QCheckBox* CheckBox2 = nullptr; // "Enable drawing"
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr; // step interval, milliseconds
    QScrollBar* ScrollBar1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* chkShowUpper = nullptr; // "Always on top"
    QCheckBox* chkShowFPS = nullptr;
    QCheckBox* chkUseThread = nullptr;
    QPushButton* Button1 = nullptr; // "Close"

  private slots:
    void CheckBox1Click();
    void CheckBox2Click();
    void Edit1Change();
    void ScrollBar1Scroll(int action);
    void chkShowUpperClick();
    void chkShowFPSClick();
    void chkUseThreadClick();
    void Button1Click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormKeyDown(QKeyEvent* event);
};

extern TfrmSetting* frmSetting;
