#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// One invocation of gryt-cli, as read from its arguments.
struct CliCommand {
    enum class Kind { Help, Version, New, Run, Info, Render, Gif, Thumbnail };
    Kind kind = Kind::Help;
    int width = 0;      // new: as given; the world rounds it as a fresh canvas does
    int height = 0;     // new
    uint64_t steps = 0; // run, gif
    uint64_t every = 1; // gif: steps between frames, at least 1
    int delay = 2;      // gif: hundredths of a second each frame shows
    std::string input;  // run, info, render, gif, thumbnail
    std::string output; // new, run, render, gif, thumbnail
    int zoom = 1;       // render, gif: 1, 2, 4 or 8
    int size = 256;     // thumbnail: the longest side it may have, 16..1024
};

/// The command, or why the arguments were refused (error not empty).
struct ParsedArguments {
    CliCommand command;
    std::string error;
};

/// Reads the arguments after the program name. Nothing is opened or checked on disk here.
ParsedArguments parseArguments(const std::vector<std::string>& args);

/// The text that --help prints.
const char* helpText();
