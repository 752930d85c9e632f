#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class IniFile;
class QFileDialog;
class QWidget;
class ReplaySaver;
class TGrytCanvas;
class WorldMenu;

/// The World menu's commands on the world's kept past: Step back (`,`, right after Step),
/// Timeline (Ctrl+T, checked while the strip under the world shows) and Save replay...
/// (Ctrl+Shift+R, after Record animation).
///
/// It adds them to WorldMenu's World1 and works on the canvas's WorldTimeline. Step back is
/// enabled while there is a position before the shown one, Save replay while anything is
/// kept; both follow WorldTimeline::changed. Timeline only checks and unchecks: the window
/// shows or hides its strip on Timeline1's toggled, and has the choice read and written with
/// its settings (readSettings, writeSettings). The replay's dialog is made at its first use
/// and opens in the folder that startFolder gives at that moment; the saving is a
/// ReplaySaver's job.
class TimelineMenu : public QObject {
    Q_OBJECT
  public:
    TimelineMenu(WorldMenu* worldMenu, QWidget* window, TGrytCanvas* canvas,
                 std::function<QString()> startFolder);

    /// Timeline's check from the key Timeline in [Gryt] (1 or 0, default 0).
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
    bool keyInFile = false; // the settings file had a Timeline key
    std::function<QString()> startFolder;
};
