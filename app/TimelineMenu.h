#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class IniFile;
class QFileDialog;
class QMainWindow;
class QStatusBar;
class QWidget;
class ReplaySaver;
class ScreenFit;
class TGrytCanvas;
class TimelineStrip;
class WorldMenu;

/// The World menu's commands on the world's kept past: Step back (`,`, right after Step),
/// Timeline (Ctrl+T, checked while the strip under the world shows) and Save replay...
/// (Ctrl+Shift+R, after Record animation).
///
/// It adds them to WorldMenu's World1 and works on the canvas's WorldTimeline. Step back is
/// enabled while there is a position before the shown one, Save replay while anything is
/// kept; both follow WorldTimeline::changed. Timeline shows or hides the strip that placeStrip
/// puts under the window's client area, and the choice is read and written with the window's
/// settings (readSettings, writeSettings). The replay's dialog is made at its first use
/// and opens in the folder that startFolder gives at that moment; the saving is a
/// ReplaySaver's job.
class TimelineMenu : public QObject {
    Q_OBJECT
  public:
    TimelineMenu(WorldMenu* worldMenu, QWidget* window, TGrytCanvas* canvas,
                 std::function<QString()> startFolder);

    /// Puts the timeline strip where a main window has its status bar, hidden until Timeline
    /// is checked; fit grows and shrinks the window by it, so that the world keeps its room.
    TimelineStrip* placeStrip(QMainWindow* mainWindow, ScreenFit* fit);

    /// Timeline's check from the key Timeline in [Gryt] (1 or 0, default 0), and the budget of
    /// the kept past from TimelineMegabytes (read, never written).
    void readSettings(const IniFile& ini);
    /// Writes Timeline back: always once the key was in the file, else only when checked, so
    /// that a file that never had it stays as it was.
    void writeSettings(IniFile& ini) const;

    QAction* StepBack1 = nullptr;
    QAction* Timeline1 = nullptr;
    QAction* SaveReplay1 = nullptr;
    QFileDialog* ReplayDialog = nullptr; // null until Save replay is first used
    ReplaySaver* replaySaver = nullptr;

  private slots:
    void StepBack1Click();
    void SaveReplay1Click();
    /// The items' states after the kept past or the shown position changed.
    void timelineChanged();

  private:
    QFileDialog* replayDialog();

    QWidget* window;
    TGrytCanvas* canvas;
    QStatusBar* stripBar = nullptr; // holds the strip under the client area
    bool keyInFile = false;         // the settings file had a Timeline key
    std::function<QString()> startFolder;
};
