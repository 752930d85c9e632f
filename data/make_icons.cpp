// Writes the program's icon into a hicolor theme tree: the SVG and the PNG sizes, all drawn
// by the same code as the built-in icon. Usage: make_icons OUTDIR
#include "app/AppIcon.h"
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor");
    const QString scalable = out + QStringLiteral("/scalable/apps");
    QFile svg(scalable + QStringLiteral("/gryt.svg"));
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly) ||
        svg.write(iconSvg().toUtf8()) < 0 || !svg.flush()) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = out + QStringLiteral("/%1x%1/apps").arg(size);
        const QString png = folder + QStringLiteral("/gryt.png");
        if (!QDir().mkpath(folder) || !renderIcon(size).save(png, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(png));
            return 1;
        }
    }
    return 0;
}
