#include "app/ExamplesMenu.h"
#include "core/Worldfile.h"
#include "platform/LocalPath.h"
#include "platform/WorldText.h"
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <memory>

namespace {

// The title a world file carries, read with the same checks a load makes; "" when the file is
// refused. Only the header is read: a big example costs no more than a small one.
QString worldTitle(const QString& path) {
    auto header = std::make_unique<WorldFileHeader>();
    std::string error;
    if (!readWorldFileHeader(platform::localPath(path), *header, error)) return QString();
    return platform::decodeWorldText(header->title).trimmed();
}

} // namespace

ExamplesMenu::ExamplesMenu(QMenu* parent, const QString& folder,
                           std::function<void(const QString&)> open)
    : QObject(parent) {
    Examples1 = parent->addMenu(tr("&Example worlds"));
    const QFileInfoList worlds =
        QDir(folder).entryInfoList({QStringLiteral("*.gryt")}, QDir::Files, QDir::Name);
    for (const QFileInfo& world : worlds) {
        const QString path = world.absoluteFilePath();
        QString title = worldTitle(path);
        if (title.isEmpty()) title = world.completeBaseName();
        // A title is the world's own text: an ampersand in it is no mnemonic.
        Examples1->addAction(title.replace(u'&', QStringLiteral("&&")), this,
                             [open, path] { open(path); });
    }
    Examples1->setEnabled(!worlds.isEmpty());
}
