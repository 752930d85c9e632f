#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

/// The About box: the program's icon, name and version, and an "Ok" button.
class TfrmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr; // "Ok"

  private slots:
    void Button1Click();

  protected:
    void showEvent(QShowEvent* event) override;
};

extern TfrmAbout* frmAbout;
