#pragma once
#include <QString>

/// A reason for a failure as the lower layers give it, in English and joined with ": "
/// ("cannot create: the folder cannot be written (Permission denied)"), in the language the
/// program speaks. Each piece Gryt knows is translated; paths, the system's own words and
/// anything unknown stay as they came. Without a translation installed the text is unchanged,
/// so what gryt-cli prints and files record stays English.
QString reasonText(const QString& reason);
