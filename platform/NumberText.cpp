#include "platform/NumberText.h"
#include <climits>

int lenientInt(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Saturate instead of wrapping, so a long run of digits never turns into a small size.
        if (value <= INT_MAX) value = value * 10 + (text[i].unicode() - u'0');
    }
    // Both ends of the range are reachable, so every int shown in an edit reads back as itself.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    if (value > limit) value = limit;
    return static_cast<int>(negative ? -value : value);
}
