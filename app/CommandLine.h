#pragma once

/// The program's own options, answered before any window or display is needed: with the one
/// argument "--version" it prints "Gryt <version>", with "--help" (or "-h") its usage, and
/// gives the exit status; otherwise -1, and the argument names a world as always.
int answerInfoOption(int argc, char** argv);
