#pragma once
#include "app/WorldKeeper.h"
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QAction;
class QFileDialog;
class QMenu;
class QScrollArea;
class Autosaver;
class DrawMenu;
class DropTarget;
class ExamplesMenu;
class LanguageMenu;
class IdleDriver;
class KeyRelay;
class PreviousVersions;
class RegionMenu;
class ScreenFit;
class TGrytCanvas;
class TimelineMenu;
class TimelineStrip;
class UserFiles;
class WorldMenu;

/// The main window "Gryt": owns the canvas for the whole run, its menus and file commands, the
/// settings file Gryt4.ini, the start-up world, the automatic saves and the idle driver. The
/// World menu (WorldMenu, with its recording), the Draw menu (DrawMenu, with
/// the region commands of RegionMenu), the fit to the screen
/// (ScreenFit), files dropped from outside (DropTarget), the example worlds (ExamplesMenu), the
/// choice of language (LanguageMenu) and
/// the World and Draw keys typed in a tool window (KeyRelay) are classes of their own that it makes
/// and wires. So is WorldKeeper, which decides where the world may be written and what becomes of
/// it at a close (the lock on Default.gryt, the recovery copies); the window keeps the world's file
/// name and its dialogs.
class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    /// programDir: the program's folder (Help/ is there or in the installed share/gryt; a
    /// Gryt4.ini there keeps the user's files beside it, else they are the user's, see
    /// UserFiles). arguments: the command line without the program name; exactly one argument
    /// names the world to open.
    TForm1(const QString& programDir, const QStringList& arguments, QWidget* parent = nullptr);
    ~TForm1() override;

    TGrytCanvas* GrytCanvas1 = nullptr;
    QString programDir;
    bool useThread = false; // steps come from the canvas's thread, else from the idle driver
    bool showFPS = true;    // the title bar shows the step rate

    /// Replaces the world by a new one with the starting scene, at real size. Leaves the file
    /// name and the title bar alone.
    void newWorld(int width, int height);
    /// Saves the world to its file, or to Default.gryt while untitled; nothing after "Exit
    /// without saving". Failures are not reported here. A copy of another Gryt's Default.gryt
    /// asks for a name first: false when none was given (the command that asked goes no
    /// further), else true.
    bool autoSaveWorld();
    /// Every tool window's refreshView, in creation order, hidden ones too.
    void refreshToolWindows();
    /// Zoom factor 1, 2, 4 or 8; other factors are ignored. The zoom items' checks follow.
    void setZoom(int factor);
    /// "Gryt", the step rate when shown, then the file name.
    void updateCaption();
    /// Switches between the canvas's stepping thread (true) and the idle driver (false).
    void setUseThread(bool value);
    bool getAlwaysOnTop() const;
    void setAlwaysOnTop(bool on);

    // State the tool windows and tests look at.
    QString getFilePath() const { return filePath; }
    QString getFileName() const { return fileName; }
    /// The area below the menu bar, as this window sizes it.
    QSize getClientSize() const;
    /// Whether the user may resize the window (only while zoomed).
    bool isSizeable() const;
    /// Whether the idle driver is installed.
    bool isIdleStepping() const;
    /// Where this run keeps Gryt4.ini and Default.gryt, and finds the help pages.
    const UserFiles& files() const { return *userFiles; }
    /// Whether this Gryt holds the lock on Default.gryt (else its untitled world is a copy).
    bool ownsDefaultWorld() const { return keeper->ownsDefaultWorld(); }
    Autosaver& autosaver() const { return keeper->autosaver(); }
    /// The previous versions of world files that saves keep.
    PreviousVersions& previousVersions() const { return keeper->versions(); }
    /// The path of a help page ("index.html", "Setting.html", ...).
    QString helpPagePath(const QString& page) const;
    /// Shows a help page with the desktop's viewer; says so when none can show it.
    void openHelpPage(const QString& page);
    /// Open once its file is chosen: saves the current world, ends a recording, then loads
    /// path; "Cannot open" and nothing else changes when it cannot be read. False then, and
    /// when a copy's name was not given (autoSaveWorld). untitled: the
    /// world gets no file name (an example world, which is not to be saved back).
    bool openWorld(const QString& path, bool untitled = false);
    /// The bitmap commands once their file is chosen: lays the picture at path on the
    /// world's foreground or background, as one edit.
    void loadBitmapFile(const QString& path, bool foreground);

    // Menu items, named as in the menu tree.
    QMenu* File1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Open1 = nullptr;
    QMenu* B1 = nullptr;
    QAction* N12 = nullptr;
    QAction* N13 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* X1 = nullptr;
    QAction* N2 = nullptr;
    QMenu* Setting1 = nullptr;
    QAction* Copy1 = nullptr;
    QMenu* Z1 = nullptr;
    QAction* N11 = nullptr;
    QAction* N21 = nullptr;
    QAction* N31 = nullptr;
    QAction* N41 = nullptr;
    QAction* N8 = nullptr;
    QAction* N7 = nullptr;
    QAction* N9 = nullptr;
    QAction* N10 = nullptr;
    WorldMenu* worldMenu = nullptr;       // commands beside the classic ones, between Edit and Help
    DrawMenu* drawMenu = nullptr;         // the pointer tools and size keys, after the World menu
    RegionMenu* regionMenu = nullptr;     // the region commands, in the Draw menu
    TimelineMenu* timelineMenu = nullptr; // Step back, Timeline and Save replay, in the World menu
    TimelineStrip* timelineStrip = nullptr; // under the world while World › Timeline is checked
    QMenu* Help1 = nullptr;
    QAction* Index1 = nullptr;
    ExamplesMenu* examplesMenu = nullptr; // Help › Example worlds
    LanguageMenu* languageMenu = nullptr; // Help › Language
    QAction* N6 = nullptr;

    // Null until first used (openDialog() and saveDialog() make them).
    QFileDialog* OpenDialog1 = nullptr; // Open and both bitmap commands
    QFileDialog* SaveDialog1 = nullptr; // Save and Save as
    QScrollArea* clientArea = nullptr;  // scroll bars around a zoomed canvas

  signals:
    /// The close handler has run; the program's entry point ends the message loop on it.
    void formClosed();

  private slots:
    void N1Click();
    void Open1Click();
    void N12Click();
    void N13Click();
    void SaveAs1Click();
    void Save1Click();
    void X1Click();
    void N2Click();
    void Copy1Click();
    void N11Click();
    void N21Click();
    void N31Click();
    void N41Click();
    void N8Click();
    void N7Click();
    void N9Click();
    void N10Click();
    void Index1Click();
    void N6Click();
    void GrytCanvas1FPSChange();
    /// World › Timeline: the strip under the world shows or hides, and the window grows or
    /// shrinks by its height.
    /// World › Previous versions...: the chosen version opens as an untitled world.
    void PreviousVersions1Click();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void createActions();
    void idleStep();
    void readSettings();
    void writeSettings();
    /// The close handler; false keeps the window (the world could not be kept).
    bool FormClose();
    /// askSavePath for an untitled world whose Default.gryt another Gryt owns, saying so (or
    /// that Default.gryt holds another Gryt's world once that one has quit), then
    /// saveAndName; false when cancelled or failed.
    bool nameCopy();
    bool FormDragOver(const QPoint& at) const;
    void loadBitmap(bool foreground);
    int nearestColorIndex(uint32_t color, bool foreground) const;
    QFileDialog* openDialog();
    QFileDialog* saveDialog();
    /// Shows the save dialog; the chosen path with the ".gryt" rule applied, or "" on cancel.
    QString askSavePath();
    /// Saves to path and takes it as the world's file; on failure says so and changes nothing.
    bool saveAndName(const QString& path);
    /// Sizes the area below the menu bar, limited so that the window fits the screen's
    /// available area; a larger canvas scrolls inside it.
    void setClientSize(int width, int height);
    /// Where the file dialogs start: the current world's folder, else the home folder.
    QString dialogFolder() const;

    QString filePath; // "" while the world is untitled
    QString fileName; // the file-name part of filePath
    std::unique_ptr<UserFiles> userFiles;
    int autosaveSeconds = 60;            // AutosaveSeconds in Gryt4.ini, read only
    std::unique_ptr<WorldKeeper> keeper; // the lock on Default.gryt and the recovery copies
    bool autoSave = false;
    bool closeHandled = false;
    int zoomIndex = 0;                // the zoom in force: 0 to 3 for 1, 2, 4 and 8
    QAction* zoomItems[4] = {};       // N11, N21, N31, N41: checked as zoomIndex says
    ScreenFit* screenFit = nullptr;   // the size within the screen; sizeable only while zoomed
    IdleDriver* idleDriver = nullptr; // steps whenever the event queue is empty
    DropTarget* dropTarget = nullptr; // files dragged in from outside
    KeyRelay* keyRelay = nullptr;     // the World and Draw keys typed in a tool window
};

extern TForm1* Form1;
