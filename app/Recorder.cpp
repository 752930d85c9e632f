/*
 * Turns what the canvas paints into an animated GIF through a GifRecorder, without ever blocking
 * the window's thread while recording. start() fixes the size and scale, offers the first picture
 * and connects frameShown to captureFrame. captureFrame offers the cells only when the encoder is
 * ready; otherwise it notes that a picture went by and counts it as dropped when the step count
 * changed. stop() offers that last pending picture, waiting for the encoder this one time, adds
 * the counted pictures to the encoder's dropped count, and reports the result in a message. The
 * flags stopDue, pending, shownStep, shownCounted, shownAt and passedBy are shared by these three
 * paths.
 */
#include "app/Recorder.h"
#include "app/CountText.h"
#include "canvas/Grytcanvas.h"
#include "media/GifAnimation.h"
#include "platform/Clock.h"
#include "platform/LocalPath.h"
#include "platform/MessageBox.h"
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTimer>

namespace {

const QString kCaption = QStringLiteral("Gryt");

} // namespace

Recorder::Recorder(QWidget* window, TGrytCanvas* canvas)
    : QObject(window), window(window), canvas(canvas), gif(std::make_unique<GifRecorder>()) {}

// Disconnecting first keeps a paint during teardown from reaching captureFrame; resetting gif then
// ends the encoder without calling stop(), so no message box appears.
Recorder::~Recorder() {
    disconnect(shown);
    gif.reset(); // saves what was recorded
}

bool Recorder::isRecording() const {
    return gif->isRecording();
}

bool Recorder::start(const QString& target) {
    // Refuses when already recording or when the world has no cells to draw.
    if (isRecording() || !canvas->world().getCells()) return false;
    path = target;
    width = canvas->getInnerWidth();
    height = canvas->getInnerHeight();
    scale = canvas->pictureZoom();
    // The scale halves by integer division until both scaled sides fit, or until it reaches 1, so
    // a zoom of 3 that is too large drops straight to 1; the 64-bit products cannot overflow.
    while (scale > 1 && (int64_t{width} * scale > GifAnimation::kMaxSide ||
                         int64_t{height} * scale > GifAnimation::kMaxSide))
        scale /= 2;
    std::string error;
    if (!gif->start(platform::localPath(path), width, height, scale, error)) {
        cannotSave(QString::fromLocal8Bit(error));
        return false;
    }
    // These flags and the count start fresh for each recording.
    stopDue = pending = false;
    passedBy = 0;
    // The connection is kept so that stop() and the destructor disconnect just this one.
    shown = connect(canvas, &TGrytCanvas::frameShown, this, &Recorder::captureFrame);
    captureFrame(); // what the window shows now
    emit recordingChanged(true);
    return true;
}

void Recorder::captureFrame() {
    const GrytAdmin& world = canvas->world();
    // A size that differs from the one fixed at start ends the recording; stopDue keeps repeated
    // paints from queueing more than one stop.
    if (world.getWidth() != width || world.getHeight() != height) {
        // Called from a paint: the message waits for the event loop.
        if (!stopDue) QTimer::singleShot(0, this, [this] { stop(); });
        stopDue = true;
        return;
    }
    if (!world.getCells()) return;
    // The encoder still has a picture waiting: a copy now would only replace it.
    if (!gif->readyForPicture()) {
        pending = true;
        if (canvas->getStepCount() != shownStep) {
            ++passedBy;
            shownStep = canvas->getStepCount();
            shownCounted = true;
            shownAt = platform::timeGetTime();
        }
        return;
    }
    offerPicture(platform::timeGetTime());
}

void Recorder::offerPicture(uint32_t at) {
    // Recording the step now means a repaint at this same step is not later counted as dropped.
    pending = shownCounted = false;
    shownStep = canvas->getStepCount();
    const GrytAdmin& world = canvas->world();
    // Up to 256 palette entries are copied; entries beyond the palette, or all of them when there
    // is no palette, keep their previous values.
    if (const QList<QRgb>* shownColors = canvas->GetPalette()) {
        const qsizetype n = std::min<qsizetype>(shownColors->size(), 256);
        for (qsizetype i = 0; i < n; ++i) {
            const QRgb c = (*shownColors)[i];
            colors[i] = {uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c))};
        }
    }
    gif->offer({world.getCells(), width, height, width}, colors, at);
}

GifRecorder::Result Recorder::stop() {
    // Cleared first so that a later size change can queue a stop again.
    stopDue = false;
    if (!isRecording()) return {};
    disconnect(shown);
    const GrytAdmin& world = canvas->world();
    // The pending picture goes in only if the world still has cells at the recorded size.
    if (pending && world.getCells() && world.getWidth() == width && world.getHeight() == height) {
        // The picture shown last goes in as the last frame, not counted as dropped.
        const bool wasShown = shownCounted && shownStep == canvas->getStepCount();
        // When the last counted picture is still the one shown, it becomes the final frame, so it
        // is uncounted and keeps the time it was shown.
        if (wasShown) --passedBy;
        // Waiting here makes sure the final picture does not just replace one the encoder has not
        // taken yet.
        gif->waitUntilTaken();
        offerPicture(wasShown ? shownAt : platform::timeGetTime());
    }
    GifRecorder::Result result = gif->stop(platform::timeGetTime());
    // Pictures counted on this side are added to the frames the encoder itself dropped.
    result.dropped += passedBy;
    emit recordingChanged(false);
    // On failure the "Cannot save" message replaces the summary, and the result is still returned.
    if (!result.saved) {
        cannotSave(QString::fromLocal8Bit(result.error));
        return result;
    }
    const QString dropped =
        result.dropped == 0 ? tr("No frame was dropped.")
                            : tr("%1 dropped: the encoder fell behind.")
                                  .arg(countText("Recorder", "%n frame was",
                                                 QT_TRANSLATE_N_NOOP("Recorder", "%n frames were"),
                                                 result.dropped));
    // The name goes in last: a name is no pattern for arg().
    const QString picture =
        tr("%1 of %2 by %3 pixels, %4.")
            .arg(countText("Recorder", "%n frame", QT_TRANSLATE_N_NOOP("Recorder", "%n frames"),
                           result.frames))
            .arg(int64_t{width} * scale)
            .arg(int64_t{height} * scale)
            .arg(QLocale().formattedDataSize(static_cast<qint64>(result.bytes)));
    platform::showMessage(window, kCaption, tr("Animation saved."),
                          QDir::toNativeSeparators(path) + u'\n' + picture + u'\n' + dropped);
    return result;
}

void Recorder::waitUntilTaken() {
    gif->waitUntilTaken();
}

void Recorder::cannotSave(const QString& reason) {
    platform::showFileProblem(window, tr("Cannot save"), path, reason);
}
