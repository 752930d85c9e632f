#pragma once
#include "media/GifRecorder.h"
#include "media/IndexedPicture.h"
#include <QObject>
#include <QString>
#include <memory>

class QWidget;
class TGrytCanvas;

/// Records what the canvas shows into an animated GIF (World › Record animation...).
///
/// start() takes the world's size and the zoom Save picture would draw at
/// (TGrytCanvas::pictureZoom, halved further while a side would be too long for a GIF); both
/// hold for the whole recording, so zooming meanwhile does not change the animation. The
/// world as shown then is the first frame, and each paint of the canvas (frameShown) hands
/// the cells with the colours shown to the encoder (GifRecorder): the window's thread pays
/// one copy of the cells per shown frame and never waits for the encoder, which drops frames
/// when it falls behind. Times come from the platform clock.
///
/// stop() saves the file and says so in a message box with the file's name, its frame count,
/// picture size and bytes and the frames dropped; a failure, at start or at stop, is "Cannot
/// save" with the file's name and the reason, and leaves no file. The window stops a
/// recording before its world is replaced and when it closes; a world that changes size under
/// a recording (nothing the program does) ends it too.
class Recorder : public QObject {
    Q_OBJECT
  public:
    Recorder(QWidget* window, TGrytCanvas* canvas);
    /// A recording still running is saved, without a message.
    ~Recorder() override;

    bool isRecording() const;
    /// Starts recording to path. False, after a message, when it cannot.
    bool start(const QString& path);
    /// Ends the recording and tells how it went (also returned); nothing while not recording.
    GifRecorder::Result stop();
    /// Waits until the encoder has taken the frame shown last (GifRecorder::waitUntilTaken):
    /// for tests that need every frame kept; the program itself never waits.
    void waitUntilTaken();

  signals:
    /// Recording started (true) or ended (false).
    void recordingChanged(bool on);

  private:
    void captureFrame();
    void cannotSave(const QString& reason);

    QWidget* window;
    TGrytCanvas* canvas;
    std::unique_ptr<GifRecorder> gif;
    QMetaObject::Connection shown; // frameShown, while recording
    QString path;
    int width = 0, height = 0, scale = 1;
    ColorTable colors{};
    bool stopDue = false; // a stop is on its way from the event loop
};
