#include "app/ExamplesMenu.h"
#include <QDir>
#include <QFileInfo>
#include <QMenu>

ExamplesMenu::ExamplesMenu(QMenu* parent, const QString& folder,
                           std::function<void(const QString&)> open)
    : QObject(parent) {
    Examples1 = parent->addMenu(QStringLiteral("&Example worlds"));
    const QFileInfoList worlds =
        QDir(folder).entryInfoList({QStringLiteral("*.gryt")}, QDir::Files, QDir::Name);
    for (const QFileInfo& world : worlds) {
        const QString path = world.absoluteFilePath();
        Examples1->addAction(world.completeBaseName(), this, [open, path] { open(path); });
    }
    Examples1->setEnabled(!worlds.isEmpty());
}
