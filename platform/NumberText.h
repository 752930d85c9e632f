#pragma once
#include <QString>

/// Reads a whole number the forgiving way the edits of this program do: leading white space
/// is skipped, then an optional "+" or "-", then decimal digits up to the first other
/// character. A text without digits gives 0, and nothing is ever an error; a number too large
/// for an int stops at the int's limit.
int lenientInt(const QString& text);
