#pragma once
#include "tests/cli/CliProcess.h"
#include <QImage>
#include <QString>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

/// The picture gryt-cli renders of a world file at a zoom (written to png on the way), as
/// 0xRRGGBB values row by row: what a frame of the window's animations must show.
inline std::vector<uint32_t> rendered(const QString& world, int zoom, const QString& png) {
    const CliResult r =
        runCli({"render", world.toStdString(), png.toStdString(), "--zoom", std::to_string(zoom)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(image.pixel(x, y) & 0xFFFFFF);
    return pixels;
}
