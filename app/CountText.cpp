#include "app/CountText.h"
#include <QCoreApplication>
#include <climits>

QString countText(const char* context, const char* one, const char* many, int64_t n) {
    // The lookup counts in int; a count past that keeps the English noun, never a wrong number.
    if (n >= 0 && n <= INT_MAX) {
        const int count = static_cast<int>(n);
        const QString translated = QCoreApplication::translate(context, many, nullptr, count);
        const QString untranslated =
            QString::fromUtf8(many).replace(QLatin1String("%n"), QString::number(count));
        if (translated != untranslated) return translated;
    }
    return QString::fromUtf8(n == 1 ? one : many).replace(QLatin1String("%n"), QString::number(n));
}
