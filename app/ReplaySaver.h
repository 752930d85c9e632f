#pragma once
#include "media/ReplayEncoder.h"
#include <QObject>
#include <QString>
#include <memory>

class QProgressDialog;
class QTimer;
class QWidget;
class TGrytCanvas;

/// Saves the world's last seconds as an animated GIF (World › Save replay...).
///
/// save() takes the last kReplayMs of the kept past (the whole of it when shorter), as an
/// excerpt that needs nothing else, so the world runs on meanwhile; the frames are chosen by
/// ReplayEncoder::chooseFrames and rebuilt exactly on the encoder's thread. They are drawn as
/// Save picture would draw the world: at TGrytCanvas::pictureZoom, halved while a side would
/// be too long for a GIF, in the colours the canvas shows now.
///
/// A window-modal progress dialog counts the frames and can cancel. At the end a message says
/// "Replay saved." with the file's name, its frame count, picture size and bytes; a failure
/// is "Cannot save" with the file's name and the reason. A cancelled or failed replay leaves
/// no file.
class ReplaySaver : public QObject {
    Q_OBJECT
  public:
    static constexpr uint32_t kReplayMs = 10000;

    ReplaySaver(QWidget* window, TGrytCanvas* canvas);
    /// A replay still being written is cancelled.
    ~ReplaySaver() override;

    /// Whether there is anything to replay.
    bool canSave() const;
    /// Starts saving the replay to path. False, after a message, when it cannot start.
    bool save(const QString& path);
    bool isSaving() const;
    /// The dialog that shows the progress while saving, else null.
    QProgressDialog* progressDialog() const { return progress; }

  signals:
    /// A save has ended: saved, cancelled or failed.
    void finished(bool saved);

  private:
    /// Follows the encoder; once it is done, ends the save.
    void poll();
    void finish();
    void cannotSave(const QString& reason);

    QWidget* window;
    TGrytCanvas* canvas;
    ReplayEncoder encoder;
    QProgressDialog* progress = nullptr;
    QTimer* timer = nullptr;
    QString path;
    int frameCount = 0;
    int pictureWidth = 0, pictureHeight = 0;
};
