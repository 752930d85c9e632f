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
/// the cells with the colours shown to the encoder (GifRecorder), which drops frames when it
/// falls behind. A copy of a big world's cells costs as much as a step, so the window's thread
/// copies only when the encoder is ready for a picture, and lets the pictures shown meanwhile
/// go by (dropped, when the world stepped since the picture before); the latest is offered
/// when the recording stops, so it is the last frame. The window's thread never waits for the
/// encoder while recording. Times come from the platform clock.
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
    /// A paint of the canvas: offers the picture when the encoder is ready for one.
    void captureFrame();
    /// Offers the cells as they are now, with the colours shown, as shown at shownAt.
    void offerPicture(uint32_t shownAt);
    void cannotSave(const QString& reason);

    QWidget* window;
    TGrytCanvas* canvas;
    std::unique_ptr<GifRecorder> gif;
    QMetaObject::Connection shown; // frameShown, while recording
    QString path;
    int width = 0, height = 0, scale = 1;
    ColorTable colors{};
    bool stopDue = false; // a stop is on its way from the event loop
    // Pictures that went by while the encoder was busy. A paint of the world at the step of
    // the picture before is the same picture (an outline moved), not a dropped frame.
    bool pending = false;      // one went by since the last picture offered
    int64_t shownStep = -1;    // the step count of the picture offered or counted last
    bool shownCounted = false; // that picture went by and was counted
    uint32_t shownAt = 0;      // when it was shown
    int64_t passedBy = 0;      // the pictures counted: dropped frames
};
