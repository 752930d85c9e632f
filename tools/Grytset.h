#pragma once
#include "tools/ColorShape.h"
#include <QWidget>

class QColorDialog;
class QListWidget;
class QPushButton;
class QTabBar;

/// The grain kind window "Setting gryt": colours and behaviour of the two grain kinds.
class TfrmGrytSetting : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmGrytSetting(QWidget* parent = nullptr);

    /// Reselects the list entry and recolours the two shapes for the selected tab.
    void refreshView();
    /// The behaviour (list index, table number) chosen for grain kind k (0 or 1), read from
    /// the first two characters of the world's ExtraInfo; a shorter text is replaced by "03".
    int getKindChoice(int k);

    QTabBar* TabControl1 = nullptr;
    TColorShape* Shape1 = nullptr;
    QPushButton* btnGrytColor1 = nullptr;
    TColorShape* Shape2 = nullptr;
    QPushButton* btnGrytColor2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* btnUser1 = nullptr;
    QPushButton* btnUser2 = nullptr;
    QPushButton* btnOk = nullptr;
    QColorDialog* ColorDialog1 = nullptr;

  private slots:
    void TabControl1Change();
    void ListBox1Click();
    void btnGrytColor1Click();
    void btnGrytColor2Click();
    void btnUser1Click();
    void btnUser2Click();
    void btnOkClick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormKeyDown(QKeyEvent* event);
    void changeKindColor(int slot);
    void openEditor(int table, QPushButton* button, const QString& otherTable);

    bool selectingFromCode = false; // the list is being set by refreshView, not by the user
};

extern TfrmGrytSetting* frmGrytSetting;
