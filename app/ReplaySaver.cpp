/*
 * Saves the world's recent past as an animated GIF without stopping the world. save() takes an
 * excerpt of the timeline, chooses frames, works out the picture scale and palette, and starts the
 * encoder. It then opens a progress dialog and a timer. Every poll copies the encoder's frame
 * count into the dialog. Once the encoder is done, finish closes the dialog, shows the result or
 * the reason it failed, and emits finished.
 */
#include "app/ReplaySaver.h"
#include "app/CountText.h"
#include "canvas/Grytcanvas.h"
#include "canvas/WorldTimeline.h"
#include "media/GifAnimation.h"
#include "platform/LocalPath.h"
#include "platform/MessageBox.h"
#include <QDir>
#include <QLocale>
#include <QProgressDialog>
#include <QTimer>
#include <utility>

namespace {

const QString kCaption = QStringLiteral("Gryt");
// poll's interval, in milliseconds.
constexpr int kPollMs = 50;

} // namespace

ReplaySaver::ReplaySaver(QWidget* window, TGrytCanvas* canvas)
    : QObject(window), window(window), canvas(canvas), timer(new QTimer(this)) {
    timer->setInterval(kPollMs);
    connect(timer, &QTimer::timeout, this, &ReplaySaver::poll);
}

ReplaySaver::~ReplaySaver() {
    encoder.cancel(); // the encoder's destructor then leaves no file
}

bool ReplaySaver::canSave() const {
    // An empty timeline means there is nothing to replay.
    return !canvas->getTimeline().core().empty();
}

bool ReplaySaver::isSaving() const {
    return encoder.isRunning();
}

bool ReplaySaver::save(const QString& target) {
    // A save still running makes a new one fail, with no message.
    if (isSaving()) return false;
    // path is set before anything can fail, so every cannotSave message names the file.
    path = target;
    const WorldTimeline& timeline = canvas->getTimeline();
    const gryt::Timeline& past = timeline.core();
    if (past.empty()) {
        cannotSave(tr("Nothing of the world's past is kept."));
        return false;
    }
    // The excerpt runs from the first position within kReplayMs of the newest one up to the
    // newest.
    gryt::TimelineExcerpt excerpt =
        timeline.excerpt(ReplayEncoder::firstWithin(past, kReplayMs), past.newest());
    std::vector<ReplayEncoder::Moment> moments;
    // Each position from first to last, both included, becomes a moment with its time;
    // chooseFrames picks the frames from these.
    for (int64_t p = excerpt.firstPosition(); p <= excerpt.lastPosition(); ++p)
        moments.push_back({p, excerpt.timeAt(p)});
    std::vector<ReplayFrame> frames = ReplayEncoder::chooseFrames(moments);

    // As Save picture draws the world, within what a GIF can describe.
    const int width = canvas->getInnerWidth();
    const int height = canvas->getInnerHeight();
    int scale = canvas->pictureZoom();
    // Halving uses integer division, so a zoom of 3 drops straight to 1. The loop stops at 1 even
    // if a side is still too long.
    while (scale > 1 && (int64_t{width} * scale > GifAnimation::kMaxSide ||
                         int64_t{height} * scale > GifAnimation::kMaxSide))
        scale /= 2;
    // colors starts zeroed. At most 256 palette entries are copied into it, and any entries beyond
    // the palette stay zero.
    ColorTable colors{};
    if (const QList<QRgb>* shownColors = canvas->GetPalette()) {
        const qsizetype n = std::min<qsizetype>(shownColors->size(), 256);
        for (qsizetype i = 0; i < n; ++i) {
            const QRgb c = (*shownColors)[i];
            colors[i] = {uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c))};
        }
    }

    // The frame count and picture size are kept for the progress range and the closing message.
    frameCount = static_cast<int>(frames.size());
    pictureWidth = width * scale;
    pictureHeight = height * scale;
    std::string error;
    if (!encoder.start(platform::localPath(path), std::move(excerpt), std::move(frames), width,
                       height, scale, colors, error)) {
        cannotSave(QString::fromLocal8Bit(error));
        return false;
    }
    progress = new QProgressDialog(tr("Saving the replay..."), tr("Cancel"), 0, frameCount, window);
    progress->setWindowTitle(tr("Save replay"));
    progress->setWindowModality(Qt::WindowModal);
    // Neither reaching the maximum nor anything else closes or resets the dialog; only finish
    // hides it.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(0);
    // Cancel only tells the encoder to stop. The save still ends through poll and finish.
    connect(progress, &QProgressDialog::canceled, this, [this] { encoder.cancel(); });
    progress->setValue(0);
    progress->show();
    timer->start();
    return true;
}

void ReplaySaver::poll() {
    // progress may be null when no dialog is open.
    if (progress) progress->setValue(encoder.framesWritten());
    if (encoder.isDone()) finish();
}

void ReplaySaver::finish() {
    timer->stop();
    // finish is called only once the encoder reports it is done. The result says whether the save
    // was cancelled or saved, and gives the frame count and size in bytes.
    const ReplayEncoder::Result result = encoder.finish();
    if (progress) {
        progress->hide();
        // progress is set to null so progressDialog() and poll no longer see a dialog.
        progress->deleteLater();
        progress = nullptr;
    }
    // A cancel ends quietly, with no message.
    if (result.cancelled) {
        emit finished(false);
        return;
    }
    if (!result.saved) {
        cannotSave(QString::fromLocal8Bit(result.error));
        emit finished(false);
        return;
    }
    // The name goes in last: a name is no pattern for arg().
    const QString picture =
        tr("%1 of %2 by %3 pixels, %4.")
            .arg(countText("ReplaySaver", "%n frame",
                           QT_TRANSLATE_N_NOOP("ReplaySaver", "%n frames"), result.frames))
            .arg(pictureWidth)
            .arg(pictureHeight)
            .arg(QLocale().formattedDataSize(static_cast<qint64>(result.bytes)));
    // The file's path in the system's form goes on the first line and the summary on the second.
    platform::showMessage(window, kCaption, tr("Replay saved."),
                          QDir::toNativeSeparators(path) + u'\n' + picture);
    emit finished(true);
}

void ReplaySaver::cannotSave(const QString& reason) {
    platform::showFileProblem(window, tr("Cannot save"), path, reason);
}
