#pragma once
#include <QString>

/// The keys a caption marks with '&' (a doubled '&' is a plain one), in lower case, in order:
/// "Save &as" gives "a", a caption without a marker an empty text.
inline QString menuKeys(const QString& caption) {
    QString keys;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') keys += caption[i + 1].toLower();
        ++i;
    }
    return keys;
}
