/*
 * Turns gryt-cli's arguments into a CliCommand or a one-line error, without touching the disk.
 * parseArguments first looks anywhere for help or version. For render, gif and thumbnail,
 * takeOptions then removes the allowed options and readOption checks their values. Any word left
 * that starts with "--" is refused. Each command then checks its count of positional words and
 * parses its numbers through parseNumber. Checking stops at the first refusal, whose message is
 * returned.
 */
#include "cli/Arguments.h"
#include "core/Grytadmin.h"
#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// Whole decimal numbers only: no spaces, no '+', no trailing characters.
template <typename T> bool parseNumber(const std::string& text, T& value) {
    // from_chars rejects leading spaces and '+'. ptr == end rejects trailing text such as "12x". A
    // value out of T's range fails with result_out_of_range, and for unsigned T "-1" fails.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

std::string parseSide(const char* what, const std::string& text, int& side) {
    // Read as int64_t, so a side too big for int gets the kMaxSide message rather than "not a
    // whole number".
    int64_t v = 0;
    if (!parseNumber(text, v)) return std::string(what) + " '" + text + "' is not a whole number";
    if (v > GrytAdmin::kMaxSide)
        return std::string(what) + " " + text + " is larger than a world file can hold (" +
               std::to_string(GrytAdmin::kMaxSide) + ")";
    // Below 32 (negative included) a fresh canvas makes 32, so small values are accepted.
    side = static_cast<int>(std::max<int64_t>(v, std::numeric_limits<int>::min()));
    // An empty string means the side was accepted.
    return {};
}

std::string wrongCount(const std::string& name, const char* usage) {
    return "'" + name + "' expects " + usage;
}

// Reads one option's value into cmd; the error when it is refused.
std::string readOption(const std::string& option, const std::string& value, CliCommand& cmd) {
    // An option name not matched below falls through and is accepted without effect. Only names
    // from the caller's allowed list reach here.
    if (option == "--zoom") {
        int zoom = 0;
        // from_chars takes leading zeros, so "04" is read as 4 and accepted; "3" is refused.
        if (!parseNumber(value, zoom) || (zoom != 1 && zoom != 2 && zoom != 4 && zoom != 8))
            return "zoom '" + value + "' is not 1, 2, 4 or 8";
        cmd.zoom = zoom;
    } else if (option == "--every") {
        uint64_t every = 0;
        // 0 is refused because runGif divides step numbers by this interval.
        if (!parseNumber(value, every) || every == 0)
            return "frame interval '" + value + "' is not a whole number of steps from 1 to " +
                   std::to_string(UINT64_MAX);
        cmd.every = every;
    } else if (option == "--delay") {
        // A GIF keeps the delay in hundredths of a second, in 16 bits: only whole
        // hundredths are taken, so the animation runs at the speed asked for.
        int delay = 0;
        // Example: 20 ms becomes 2 hundredths. 25 ms is refused as not a multiple of 10. 655350 ms
        // gives 65535, the largest 16-bit value.
        if (!parseNumber(value, delay) || delay < 0 || delay % 10 != 0 || delay / 10 > 65535)
            return "delay '" + value + "' is not a multiple of 10 milliseconds from 0 to 655350";
        cmd.delay = delay / 10;
    } else if (option == "--size") {
        int size = 0;
        if (!parseNumber(value, size) || size < 16 || size > 1024)
            return "thumbnail size '" + value + "' is not a whole number from 16 to 1024";
        cmd.size = size;
    }
    return {};
}

// Takes the allowed "--name value" options out of args, wherever they stand after the command
// name; each may be given once.
std::string takeOptions(std::vector<std::string>& args, const std::vector<std::string>& allowed,
                        CliCommand& cmd) {
    // seen holds option names already read, so a repeat is caught.
    std::vector<std::string> positional, seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Words that are not allowed options stay in their order. This includes an unknown "--x",
        // which the caller refuses later.
        if (std::find(allowed.begin(), allowed.end(), a) == allowed.end()) {
            positional.push_back(a);
            continue;
        }
        if (std::find(seen.begin(), seen.end(), a) != seen.end())
            return a + " given more than once";
        seen.push_back(a);
        // An option given as the last word has no value to read.
        if (i + 1 >= args.size()) return a + " needs a value";
        // The next word is always taken as the value, even one that looks like an option. "--zoom
        // --every" reads "--every" as the zoom and fails. ++i keeps the value out of positional.
        const std::string error = readOption(a, args[++i], cmd);
        if (!error.empty()) return error;
    }
    // args is replaced only on success; on error the caller returns at once.
    args = positional;
    return {};
}

} // namespace

const char* helpText() {
    return "Usage: gryt-cli <command> ...\n"
           "Runs Gryt worlds (.gryt files) without a window.\n"
           "\n"
           "Commands:\n"
           "  new W H OUT               Make a new W by H world with the starting scene and\n"
           "                            save it to OUT. W below 32 becomes 32 and is rounded\n"
           "                            down to a multiple of 4; H below 32 becomes 32. At most\n"
           "                            16777216 cells and 32767 cells a side.\n"
           "  run IN N OUT              Load IN, advance it exactly N steps, save it to OUT.\n"
           "  info IN                   Print IN's size, grain count, hole cycle state,\n"
           "                            options, texts and the number of cells per foreground\n"
           "                            value as one JSON object.\n"
           "  render IN OUT [--zoom K]  Write IN as a PNG picture to OUT, each cell a K by K\n"
           "                            square (K = 1, 2, 4 or 8; default 1).\n"
           "  gif IN N OUT [--every K] [--zoom Z] [--delay MS]\n"
           "                            Load IN, advance it N steps and write an animated GIF\n"
           "                            to OUT that loops forever: the world before the first\n"
           "                            step, then after every K steps (default 1), so\n"
           "                            1 + N / K frames, each cell a Z by Z square (Z = 1, 2,\n"
           "                            4 or 8; default 1), each frame shown MS milliseconds\n"
           "                            (a multiple of 10; default 20). Each frame after the\n"
           "                            first holds only the rectangle that changed.\n"
           "  thumbnail IN OUT [--size N]\n"
           "                            Write a PNG preview of IN to OUT whose longer side is\n"
           "                            at most N pixels (16 to 1024; default 256). A world\n"
           "                            that fits is shown cell for cell, never enlarged; a\n"
           "                            larger one is shrunk so that thin walls stay visible.\n"
           "  --help                    Show this text.\n"
           "  --version                 Print the version.\n"
           "\n"
           "Every run starts the random generator afresh, so the same command always gives\n"
           "the same bytes. Output files are written only when the command succeeds, and\n"
           "only to a new name or over a regular file.\n"
           "\n"
           "Exit status: 0 on success, 2 on a bad argument or a file that cannot be read,\n"
           "is refused or cannot be written (with a one-line reason on standard error).\n";
}

ParsedArguments parseArguments(const std::vector<std::string>& args) {
    ParsedArguments result;
    CliCommand& cmd = result.command;
    // Help and version win wherever they appear and before any other check, so "run x --help"
    // prints the help.
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            cmd.kind = CliCommand::Kind::Help;
            return result;
        }
        if (a == "--version") {
            cmd.kind = CliCommand::Kind::Version;
            return result;
        }
    }
    if (args.empty()) {
        result.error = "no command given (try --help)";
        return result;
    }

    const std::string& name = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());

    // Only these three commands have options removed. For the others a "--zoom" stays in rest and
    // is refused below as unknown.
    if (name == "render" || name == "gif" || name == "thumbnail") {
        const std::vector<std::string> allowed =
            name == "gif"         ? std::vector<std::string>{"--zoom", "--every", "--delay"}
            : name == "thumbnail" ? std::vector<std::string>{"--size"}
                                  : std::vector<std::string>{"--zoom"};
        result.error = takeOptions(rest, allowed, cmd);
        if (!result.error.empty()) return result;
    }

    for (const std::string& a : rest) {
        // Only words starting with "--" are treated as options, so "-" or "-x" pass through as
        // positional words.
        if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            result.error = "unknown option '" + a + "' (try --help)";
            return result;
        }
    }

    if (name == "new") {
        if (rest.size() != 3) {
            result.error = wrongCount(name, "W H OUT");
            return result;
        }
        cmd.kind = CliCommand::Kind::New;
        result.error = parseSide("width", rest[0], cmd.width);
        // Height is parsed only when width was accepted, so only the first error is reported.
        if (result.error.empty()) result.error = parseSide("height", rest[1], cmd.height);
        cmd.output = rest[2];
    } else if (name == "run") {
        if (rest.size() != 3) {
            result.error = wrongCount(name, "IN N OUT");
            return result;
        }
        cmd.kind = CliCommand::Kind::Run;
        cmd.input = rest[0];
        // steps is unsigned, so "-1" is refused while 0 is accepted.
        if (!parseNumber(rest[1], cmd.steps))
            result.error = "step count '" + rest[1] + "' is not a whole number from 0 to " +
                           std::to_string(UINT64_MAX);
        cmd.output = rest[2];
    } else if (name == "info") {
        if (rest.size() != 1) {
            result.error = wrongCount(name, "IN");
            return result;
        }
        cmd.kind = CliCommand::Kind::Info;
        cmd.input = rest[0];
    } else if (name == "render") {
        if (rest.size() != 2) {
            result.error = wrongCount(name, "IN OUT [--zoom K]");
            return result;
        }
        cmd.kind = CliCommand::Kind::Render;
        cmd.input = rest[0];
        cmd.output = rest[1];
    } else if (name == "gif") {
        if (rest.size() != 3) {
            result.error = wrongCount(name, "IN N OUT.gif [--every K] [--zoom Z] [--delay MS]");
            return result;
        }
        cmd.kind = CliCommand::Kind::Gif;
        cmd.input = rest[0];
        if (!parseNumber(rest[1], cmd.steps))
            result.error = "step count '" + rest[1] + "' is not a whole number from 0 to " +
                           std::to_string(UINT64_MAX);
        cmd.output = rest[2];
    } else if (name == "thumbnail") {
        if (rest.size() != 2) {
            result.error = wrongCount(name, "IN OUT [--size N]");
            return result;
        }
        cmd.kind = CliCommand::Kind::Thumbnail;
        cmd.input = rest[0];
        cmd.output = rest[1];
    } else {
        // An unknown command is reported after the option checks, so a stray "--" word on it is
        // reported first.
        result.error = "unknown command '" + name + "' (try --help)";
    }
    return result;
}
