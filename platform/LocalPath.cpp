/*
 * Converts paths between QString and local byte strings so that any byte sequence survives the
 * round trip. Valid UTF-8 maps to its characters, and each byte outside valid UTF-8 becomes one
 * code unit U+DC80..U+DCFF, which localPath turns back into that same byte. fromLocalPath checks
 * the bytes with sequenceLength and hands each valid run to Qt in one call; localPath encodes each
 * code unit or surrogate pair itself with appendUtf8.
 */
#include "platform/LocalPath.h"
#include <cstdint>

namespace platform {

namespace {

// Where a byte outside valid UTF-8 is kept: U+DC80..U+DCFF, which valid UTF-8 never gives.
constexpr char16_t kEscapeBase = 0xDC00;

bool isContinuation(uint8_t b, uint8_t low = 0x80, uint8_t high = 0xBF) {
    return b >= low && b <= high;
}

// The length of the valid UTF-8 sequence at s[at], or 0 when none starts there (overlong
// forms, encoded surrogates and code points past U+10FFFF are not valid).
size_t sequenceLength(const std::string& s, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[at + i]); };
    const size_t left = s.size() - at;
    const uint8_t b = byte(0);
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return left >= 2 && isContinuation(byte(1)) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        // After E0 the second byte must be at least A0, which rules out overlong forms; after ED
        // it must be at most 9F, which rules out the encoded surrogates D800..DFFF.
        const uint8_t low = b == 0xE0 ? 0xA0 : 0x80, high = b == 0xED ? 0x9F : 0xBF;
        return left >= 3 && isContinuation(byte(1), low, high) && isContinuation(byte(2)) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        // After F0 the second byte must be at least 90, which rules out overlong forms; after F4
        // it must be at most 8F, which rules out code points past U+10FFFF.
        const uint8_t low = b == 0xF0 ? 0x90 : 0x80, high = b == 0xF4 ? 0x8F : 0xBF;
        return left >= 4 && isContinuation(byte(1), low, high) && isContinuation(byte(2)) &&
                       isContinuation(byte(3))
                   ? 4
                   : 0;
    }
    return 0;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string localPath(const QString& path) {
    std::string out;
    out.reserve(static_cast<size_t>(path.size()));
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t u = path[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
            appendUtf8(out, QChar::surrogateToUcs4(u, path[i + 1].unicode()));
            ++i;
        } else if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
            out += static_cast<char>(u - kEscapeBase);
        } else if (QChar::isSurrogate(u)) {
            // A lone surrogate that is not an escape cannot be written as UTF-8.
            appendUtf8(out, 0xFFFD); // as Qt writes a lone surrogate
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

QString fromLocalPath(const std::string& path) {
    QString out;
    out.reserve(static_cast<qsizetype>(path.size()));
    size_t run = 0; // where the valid UTF-8 not yet added starts
    const auto addRun = [&](size_t end) {
        out += QString::fromUtf8(path.data() + run, static_cast<qsizetype>(end - run));
    };
    for (size_t at = 0; at < path.size();) {
        const size_t n = sequenceLength(path, at);
        if (n > 0) {
            at += n;
            continue;
        }
        // The valid run before the bad byte is added first, so the characters keep their order.
        addRun(at);
        out += QChar(static_cast<char16_t>(kEscapeBase + static_cast<uint8_t>(path[at])));
        // Scanning goes on just after the bad byte: the bytes 41 FF 42 give 'A', U+DCFF, 'B'.
        run = ++at;
    }
    addRun(path.size());
    return out;
}

} // namespace platform
