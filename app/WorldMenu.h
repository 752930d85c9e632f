#pragma once
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class QAction;
class QFileDialog;
class QMainWindow;
class QMenu;
class Recorder;
class TGrytCanvas;
class WorldInfoPanel;

/// The World menu: commands on the running world beside the classic ones (pause, single step,
/// undo and redo of edits, clear the world or only its grains, save the picture as shown,
/// record what the window shows as an animation).
///
/// Appends its menu to the window's menu bar when made, so the window makes it where the menu
/// belongs. It works on the canvas alone, and the window wires the rest: it calls
/// updateHistoryItems from the canvas's OnHistoryChange and rebuilds its caption on
/// pausedChanged and on recordingChanged, and stops a recording (stopRecording) before its
/// world is replaced and when it closes. The dialogs of Save picture and Record animation are
/// the window's, made at their first use, and open in the folder that startFolder gives at
/// that moment; a failed save is told in a message box. Recording is a Recorder's job; Record
/// animation is checked while one runs, and chosen again stops it. Further commands on the
/// world are added to World1. About this world... shows the world's note in a panel of its own,
/// which the window also shows when an example opens and refreshes when the world is replaced. A
/// Speed item sets the world's move interval as the settings window's Speed field does, and the
/// tool windows follow. Previous versions... is the window's to handle (it knows the world's
/// file and where versions are kept): the menu only holds the item.
class WorldMenu : public QObject {
    Q_OBJECT
  public:
    WorldMenu(QMainWindow* window, TGrytCanvas* canvas, std::function<QString()> startFolder);

    /// Enables Undo and Redo exactly when there is something to take back or re-apply.
    void updateHistoryItems();
    /// Checks the Speed item of the world's interval, or none; the menu does so as it opens.
    void updateSpeedItems();
    bool isRecording() const;
    /// Ends a recording, saving it; nothing while none runs.
    void stopRecording();

    QMenu* World1 = nullptr;
    QAction* Pause1 = nullptr;
    QAction* Step1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* ClearWorld1 = nullptr;
    QAction* RemoveGrains1 = nullptr;
    QAction* SavePicture1 = nullptr;
    /// Speed: radio items for the move intervals of kSpeeds, checked when the world's
    /// interval is one of them (none for any other interval).
    QMenu* Speed1 = nullptr;
    QAction* speedItems[4] = {};
    /// Fastest, Fast, Normal and Slow, in milliseconds between steps.
    static constexpr uint32_t kSpeeds[4] = {0, 5, 20, 100};
    QAction* Record1 = nullptr;
    /// Previous versions...: the kept versions of the world's file (see PreviousVersions).
    QAction* PreviousVersions1 = nullptr;
    /// About this world...: the world's title and text, editable (see WorldInfoPanel).
    QAction* AboutWorld1 = nullptr;
    WorldInfoPanel* worldInfo = nullptr;
    QFileDialog* PictureDialog = nullptr;   // null until Save picture is first used
    QFileDialog* AnimationDialog = nullptr; // null until Record animation is first used
    Recorder* recorder = nullptr;           // the recording that Record animation runs

  signals:
    /// Pause was switched on or off, by Pause itself or by Step.
    void pausedChanged(bool paused);
    /// A recording started (true) or ended (false).
    void recordingChanged(bool on);

  private slots:
    void Pause1Click(bool on);
    void Step1Click();
    void Undo1Click();
    void Redo1Click();
    void ClearWorld1Click();
    void RemoveGrains1Click();
    void SavePicture1Click();
    void SpeedClick(int item);
    void Record1Click();

  private:
    QFileDialog* pictureDialog();
    QFileDialog* animationDialog();

    QMainWindow* window;
    TGrytCanvas* canvas;
    std::function<QString()> startFolder;
};
