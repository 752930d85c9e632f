/*
 * Carries out one gryt-cli command. runCommandLine parses the arguments, refuses an output target
 * that cannot be replaced, and hands each kind to its own run function. Each run function loads or
 * makes a world in a fresh HeadlessWorld, does its work and writes the output. Every failure goes
 * through fail, which prints a one-line reason and returns exit status 2. Running out of memory in
 * any command is caught and reported the same way.
 */
#include "cli/Commands.h"
#include "cli/Arguments.h"
#include "cli/Render.h"
#include "cli/WorldInfo.h"
#include "core/AtomicFile.h"
#include "core/HeadlessWorld.h"
#include "media/GifAnimation.h"
#include "media/Thumbnail.h"
#include <QImage>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// The single failure status for every kind of error, as the help text describes.
constexpr int kFailure = 2;

// Reasons come from the core and from Qt; keep the message on one line whatever they hold.
std::string oneLine(std::string text) {
    // Line breaks become spaces, so one failure prints exactly one line.
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "gryt-cli: %s\n", oneLine(message).c_str());
    return kFailure;
}

std::string reason(const GrytAdmin& core) {
    // An empty error string from the core still gives the user a reason.
    return core.errorString().empty() ? std::string("refused") : core.errorString();
}

bool load(HeadlessWorld& world, const std::string& path, std::string& error) {
    if (world.load(path)) return true;
    error = "cannot read world file '" + path + "': " + reason(world.core);
    return false;
}

bool save(HeadlessWorld& world, const std::string& path, std::string& error) {
    if (world.core.saveWorld(path)) return true;
    error = "cannot write world file '" + path + "': " + reason(world.core);
    return false;
}

int runNew(const CliCommand& cmd) {
    HeadlessWorld world;
    // A false from initSize is reported as too many cells, and nothing is saved.
    if (!world.initSize(cmd.width, cmd.height))
        return fail("a " + std::to_string(cmd.width) + " by " + std::to_string(cmd.height) +
                    " world has more than " + std::to_string(GrytAdmin::kMaxCells) +
                    " cells; not writing '" + cmd.output + "'");
    std::string error;
    return save(world, cmd.output, error) ? 0 : fail(error);
}

int runSteps(const CliCommand& cmd) {
    HeadlessWorld world;
    std::string error;
    if (!load(world, cmd.input, error)) return fail(error);
    // With N = 0 the loaded world is saved unchanged to OUT.
    for (uint64_t i = 0; i < cmd.steps; ++i)
        world.core.step();
    return save(world, cmd.output, error) ? 0 : fail(error);
}

int runInfo(const CliCommand& cmd) {
    HeadlessWorld world;
    std::string error;
    if (!load(world, cmd.input, error)) return fail(error);
    const std::string json = worldInfoJson(world.core) + "\n";
    std::fwrite(json.data(), 1, json.size(), stdout);
    // The exit status depends on the flush, so a failed write to standard output, such as a closed
    // pipe, is reported.
    return std::fflush(stdout) == 0 ? 0 : fail("cannot write to standard output");
}

int runRender(const CliCommand& cmd) {
    HeadlessWorld world;
    std::string error;
    if (!load(world, cmd.input, error)) return fail(error);
    if (!renderPng(world.core, cmd.zoom, cmd.output, error))
        return fail("cannot write picture '" + cmd.output + "': " + error);
    return 0;
}

int runGif(const CliCommand& cmd) {
    HeadlessWorld world;
    std::string error;
    if (!load(world, cmd.input, error)) return fail(error);
    // The picture and colour table are taken once and passed unchanged to every frame.
    const IndexedPicture cells = cellPicture(world.core);
    const ColorTable colors = shownColors(world.core);
    GifAnimation gif;
    // The first frame shows the world before any step. A failed open skips the frame and the loop.
    bool written = gif.open(cells.width, cells.height, cmd.zoom, error) &&
                   gif.addFrame(cells, colors, cmd.delay, error);
    for (uint64_t i = 1; written && i <= cmd.steps; ++i) {
        world.core.step();
        // i counts steps from 1. With N = 7 and every = 3, frames follow steps 3 and 6, giving 1 +
        // 7 / 3 = 3 frames.
        if (i % cmd.every == 0) written = gif.addFrame(cells, colors, cmd.delay, error);
    }
    // Nothing is committed unless every frame was written.
    if (!written || !gif.commit(cmd.output, error))
        return fail("cannot write animation '" + cmd.output + "': " + error);
    return 0;
}

int runThumbnail(const CliCommand& cmd) {
    HeadlessWorld world;
    std::string error;
    if (!load(world, cmd.input, error)) return fail(error);
    const Thumbnail thumbnail = makeThumbnail(cellPicture(world.core), cmd.size);
    const QImage image =
        indexedImage({thumbnail.pixels.data(), thumbnail.width, thumbnail.height, thumbnail.width},
                     shownColors(world.core), 1);
    if (image.isNull()) return fail("cannot make a thumbnail of '" + cmd.input + "'");
    if (!savePng(image, cmd.output, error))
        return fail("cannot write thumbnail '" + cmd.output + "': " + error);
    return 0;
}

} // namespace

int runCommandLine(const std::vector<std::string>& args) {
    const ParsedArguments parsed = parseArguments(args);
    if (!parsed.error.empty()) return fail(parsed.error);
    const CliCommand& cmd = parsed.command;
    // Refused before any work, by the rule every save applies: steps run first would be lost
    // when the save refused the target.
    if (!cmd.output.empty() && !isReplaceableTarget(cmd.output))
        return fail("cannot write '" + cmd.output + "': not a regular file");
    try {
        switch (cmd.kind) {
        case CliCommand::Kind::Help:
            std::fputs(helpText(), stdout);
            return 0;
        case CliCommand::Kind::Version:
            std::fputs("Gryt " GRYT_VERSION "\n", stdout);
            return 0;
        case CliCommand::Kind::New:
            return runNew(cmd);
        case CliCommand::Kind::Run:
            return runSteps(cmd);
        case CliCommand::Kind::Info:
            return runInfo(cmd);
        case CliCommand::Kind::Render:
            return runRender(cmd);
        case CliCommand::Kind::Gif:
            return runGif(cmd);
        case CliCommand::Kind::Thumbnail:
            return runThumbnail(cmd);
        }
    } catch (const std::bad_alloc&) {
        return fail("out of memory");
    }
    // Reached only when cmd.kind matches no case of the switch.
    return fail("internal error");
}
