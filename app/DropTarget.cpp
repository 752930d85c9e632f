#include "app/DropTarget.h"
#include "core/RegularFile.h"
#include "platform/LocalPath.h"
#include <QBuffer>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Enough of a file for every picture reader to know its own format.
constexpr uint64_t kHeadSize = 4096;

// Never a move: a file manager would delete the file it thinks was moved here.
bool acceptAsCopy(QDropEvent* event) {
    if (!event->possibleActions().testFlag(Qt::CopyAction)) return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

void refuse(QDropEvent* event) {
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
}

} // namespace

DropTarget::DropTarget(QObject* parent, std::function<void(const QString&)> openWorld,
                       std::function<void(const QString&, bool)> layPicture)
    : QObject(parent), openWorld(std::move(openWorld)), layPicture(std::move(layPicture)) {}

DropTarget::Kind DropTarget::kindOf(const QString& path) {
    RegularFile file;
    if (path.isEmpty() || !file.open(platform::localPath(path))) return Kind::Refused;
    char head[kHeadSize];
    const size_t n = static_cast<size_t>(std::min(file.size(), kHeadSize));
    if (!file.readAt(0, head, n)) return Kind::Refused;
    if (path.endsWith(QStringLiteral(".gryt"), Qt::CaseInsensitive) ||
        (n >= 5 && (std::memcmp(head, "GRYT4", 5) == 0 || std::memcmp(head, "GRYT3", 5) == 0)))
        return Kind::World;
    QByteArray bytes = QByteArray::fromRawData(head, static_cast<qsizetype>(n));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer).isEmpty() ? Kind::Refused : Kind::Picture;
}

QString DropTarget::firstFile(const QMimeData* data) {
    const QUrl url = data->urls().value(0);
    if (!url.isLocalFile()) return QString();
    if (!url.host().isEmpty()) return url.toLocalFile(); // a network share: "//host/path"
    // A file name is bytes, and the URL holds them percent-encoded: toLocalFile() would turn
    // those that are no UTF-8 into U+FFFD, naming no file.
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return platform::fromLocalPath(bytes.toStdString());
}

DropTarget::Kind DropTarget::kindOfDragged(const QMimeData* data, bool fresh) {
    const QString path = firstFile(data);
    // A drag sends a move for every movement of the pointer: the file is read when it enters.
    if (fresh || path != draggedPath) {
        draggedPath = path;
        draggedKind = kindOf(path);
    }
    return draggedKind;
}

bool DropTarget::dragOver(QDragMoveEvent* event) {
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasUrls()) return false;
    const bool entering = event->type() == QEvent::DragEnter;
    if (kindOfDragged(data, entering) == Kind::Refused || !acceptAsCopy(event)) refuse(event);
    return true;
}

bool DropTarget::drop(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasUrls()) return false;
    const QString path = firstFile(data);
    const Kind kind = kindOf(path);
    if (kind == Kind::Refused || !acceptAsCopy(event)) {
        refuse(event);
        return true;
    }
    const bool foreground = !event->modifiers().testFlag(Qt::ShiftModifier);
    QTimer::singleShot(0, this, [this, path, kind, foreground] {
        if (kind == Kind::World)
            openWorld(path);
        else
            layPicture(path, foreground);
    });
    return true;
}
