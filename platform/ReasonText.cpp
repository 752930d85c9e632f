/*
 * Translates a failure reason piece by piece. reasonText splits the English text at each ": ",
 * translatePiece matches every piece against kReasons, and the pieces are joined back with ": ". A
 * reason with no "%1" must match a piece exactly. A reason with "%1" matches when the piece has
 * the text before and after the slot around a middle that is not empty, and that middle is put
 * back into the translation unchanged. A piece that matches nothing is kept as it is.
 */
#include "platform/ReasonText.h"
#include <QCoreApplication>
#include <QStringList>
#include <iterator>

namespace {

// The reasons the world core, the file layer and the picture checks give. A "%1" stands for
// the part that varies: the system's reason, or a size.
const char* const kReasons[] = {
    // Writing files
    QT_TRANSLATE_NOOP("Reason", "cannot create"),
    QT_TRANSLATE_NOOP("Reason", "cannot write"),
    QT_TRANSLATE_NOOP("Reason", "cannot replace"),
    QT_TRANSLATE_NOOP("Reason", "the folder cannot be written (%1)"),
    QT_TRANSLATE_NOOP("Reason", "no file open"),
    QT_TRANSLATE_NOOP("Reason", "is a folder"),
    QT_TRANSLATE_NOOP("Reason", "not a regular file"),
    QT_TRANSLATE_NOOP("Reason", "only writing is possible"),
    QT_TRANSLATE_NOOP("Reason", "no thread to write it"),
    // Reading files
    QT_TRANSLATE_NOOP("Reason", "file ends early"),
    QT_TRANSLATE_NOOP("Reason", "file too large"),
    QT_TRANSLATE_NOOP("Reason", "out of memory"),
    // World files
    QT_TRANSLATE_NOOP("Reason", "not a world file"),
    QT_TRANSLATE_NOOP("Reason", "bad world size %1"),
    QT_TRANSLATE_NOOP("Reason", "bad grain count"),
    QT_TRANSLATE_NOOP("Reason", "bad text length"),
    QT_TRANSLATE_NOOP("Reason", "no world file open"),
    QT_TRANSLATE_NOOP("Reason", "no world to save"),
    QT_TRANSLATE_NOOP("Reason", "world too large for a world file"),
    QT_TRANSLATE_NOOP("Reason", "cannot make room for the world's cells"),
    // Regions
    QT_TRANSLATE_NOOP("Reason", "not region data"),
    QT_TRANSLATE_NOOP("Reason", "region data ends early"),
    QT_TRANSLATE_NOOP("Reason", "region data has bytes after the cells"),
    QT_TRANSLATE_NOOP("Reason", "bad region size %1"),
    // The timeline
    QT_TRANSLATE_NOOP("Reason", "the world changed size"),
    QT_TRANSLATE_NOOP("Reason", "damaged keyframe"),
    QT_TRANSLATE_NOOP("Reason", "nothing kept"),
    // Bitmaps
    QT_TRANSLATE_NOOP("Reason", "not a BMP file"),
    QT_TRANSLATE_NOOP("Reason", "the bitmap header is cut short"),
    QT_TRANSLATE_NOOP("Reason", "unknown kind of bitmap header"),
    QT_TRANSLATE_NOOP("Reason", "bad bitmap width"),
    QT_TRANSLATE_NOOP("Reason", "bad bitmap height"),
    QT_TRANSLATE_NOOP("Reason", "bad bitmap size"),
    QT_TRANSLATE_NOOP("Reason", "bad bitmap plane count"),
    QT_TRANSLATE_NOOP("Reason", "bad bitmap pixel size"),
    QT_TRANSLATE_NOOP("Reason", "bitmap compression that cannot be read safely"),
    QT_TRANSLATE_NOOP("Reason", "the colour masks are missing"),
    QT_TRANSLATE_NOOP("Reason", "a colour mask is empty"),
    QT_TRANSLATE_NOOP("Reason", "more palette colours than pixel values"),
    QT_TRANSLATE_NOOP("Reason", "the bitmap palette is cut short"),
    QT_TRANSLATE_NOOP("Reason", "the pixel data overlaps the bitmap header"),
    QT_TRANSLATE_NOOP("Reason", "the pixel data starts past the end of the file"),
    QT_TRANSLATE_NOOP("Reason", "pixel rows are missing"),
    QT_TRANSLATE_NOOP("Reason", "the file ends early"),
    QT_TRANSLATE_NOOP("Reason", "the compressed pixels end early"),
    QT_TRANSLATE_NOOP("Reason", "the compressed pixels end before the picture does"),
    QT_TRANSLATE_NOOP("Reason", "the compressed pixels skip some pixels"),
    QT_TRANSLATE_NOOP("Reason", "a compressed run leaves its row"),
    QT_TRANSLATE_NOOP("Reason", "a compressed row leaves pixels unset"),
};

// Scans kReasons in order and the first match wins, so a piece that fits two patterns gets the
// earlier one.
QString translatePiece(const QString& piece) {
    for (const char* reason : kReasons) {
        const QString known = QString::fromLatin1(reason);
        // slot is where "%1" begins; before and after below are the fixed text on each side of it.
        const qsizetype slot = known.indexOf(QLatin1String("%1"));
        if (slot < 0) {
            if (piece == known) return QCoreApplication::translate("Reason", reason);
            continue;
        }
        const QString before = known.left(slot);
        const QString after = known.mid(slot + 2);
        // Example: "the folder cannot be written (Permission denied)" has before "the folder
        // cannot be written (" and after ")", so the middle "Permission denied" is passed to arg.
        // Because the size must be strictly greater, the middle is never empty, so a bare "bad
        // world size " does not match.
        if (piece.size() > before.size() + after.size() && piece.startsWith(before) &&
            piece.endsWith(after))
            return QCoreApplication::translate("Reason", reason)
                .arg(piece.mid(before.size(), piece.size() - before.size() - after.size()));
    }
    // Paths, the system's own words and unknown pieces come back unchanged.
    return piece;
}

} // namespace

QString reasonText(const QString& reason) {
    // A reason without ": " is one piece. A middle that itself holds ": " is cut apart here and
    // will not match its pattern.
    QStringList pieces = reason.split(QStringLiteral(": "));
    for (QString& piece : pieces)
        piece = translatePiece(piece);
    return pieces.join(QStringLiteral(": "));
}
