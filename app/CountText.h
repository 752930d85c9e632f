#pragma once
#include <QString>
#include <cstdint>

/// A number with its noun: "1 step", "3 steps". English, the language of the texts in the
/// code, picks one or many itself; a translation gives the plural forms of its own language
/// for many ("%n steps", marked with QT_TRANSLATE_N_NOOP in context), looked up with n.
/// Both texts may hold %n for the number.
QString countText(const char* context, const char* one, const char* many, int64_t n);
