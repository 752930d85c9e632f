/*
 * Turns world state into one-line JSON. jsonString quotes any bytes: it keeps sequences that
 * utf8Length accepts as valid UTF-8 and escapes every other control character or stray byte on its
 * own. worldInfoJson counts cells by their low four bits and emits the core's fields in a fixed
 * order through a lambda that places the commas.
 */
#include "cli/WorldInfo.h"
#include "core/Grytadmin.h"
#include <array>
#include <cstdint>

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one.
// Overlong forms, surrogates and code points above U+10FFFF are not valid.
size_t utf8Length(std::string_view s, size_t i) {
    // Bytes are read unsigned, so comparisons with 0x80 and above work even where char is signed.
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b0 = byte(i);
    size_t n = 0;
    uint8_t lo = 0x80, hi = 0xBF; // allowed range of the second byte
    // Leads C0 and C1 are rejected, because they can only begin overlong two-byte forms.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        // After E0, a second byte below A0 would be overlong. After ED, one above 9F would encode
        // a surrogate. For example, E2 82 AC passes with n = 3.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        // F0 needs at least 90 to avoid overlong forms, and F4 at most 8F to stay within U+10FFFF.
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the string counts as invalid.
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

void appendByteEscape(std::string& out, uint8_t b) {
    static const char hex[] = "0123456789abcdef";
    out += "\\u00";
    out += hex[b >> 4];
    out += hex[b & 15];
}

} // namespace

std::string jsonString(std::string_view bytes) {
    std::string out = "\"";
    for (size_t i = 0; i < bytes.size();) {
        const uint8_t b = static_cast<uint8_t>(bytes[i]);
        if (b < 0x80) {
            switch (b) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (b < 0x20 || b == 0x7F)
                    appendByteEscape(out, b);
                else
                    out += static_cast<char>(b);
            }
            ++i;
            continue;
        }
        const size_t n = utf8Length(bytes, i);
        if (n == 0) {
            appendByteEscape(out, b);
            ++i;
        } else {
            out.append(bytes.substr(i, n));
            i += n;
        }
    }
    out += '"';
    return out;
}

std::string worldInfoJson(const GrytAdmin& core) {
    std::array<int64_t, 16> foreground{};
    // Without cells, all sixteen counts stay zero.
    if (const uint8_t* cells = core.getCells()) {
        // The product is taken in 64 bits so that large worlds cannot overflow int.
        const int64_t n = static_cast<int64_t>(core.getWidth()) * core.getHeight();
        for (int64_t i = 0; i < n; ++i)
            ++foreground[cells[i] & 15];
    }

    std::string out = "{";
    // A comma comes before every field but the first, which is seen as out still being just the
    // opening brace.
    const auto field = [&](const char* key, const std::string& value) {
        if (out.size() > 1) out += ',';
        out += '"';
        out += key;
        out += "\":";
        out += value;
    };
    field("width", std::to_string(core.getWidth()));
    field("height", std::to_string(core.getHeight()));
    field("grainCount", std::to_string(core.getGrainCount()));
    field("holeRow", std::to_string(core.getHoleRow()));
    field("holeCounter", std::to_string(core.getHoleCounter()));
    field("patternCountdown", std::to_string(core.getPatternCountdown()));
    field("autoOpenHole", std::to_string(core.getAutoOpenHole()));
    field("userDrawing", std::to_string(core.getUserDrawing()));
    field("penWidth", std::to_string(core.getPenWidth()));
    field("eraserWidth", std::to_string(core.getEraserWidth()));
    field("moveInterval", std::to_string(core.getMoveInterval()));
    // The texts go through jsonString, while the numbers are written bare.
    field("title", jsonString(core.getTitleText()));
    field("extraInfo", jsonString(core.getExtraText()));
    std::string counts = "[";
    for (size_t f = 0; f < foreground.size(); ++f) {
        if (f) counts += ',';
        counts += std::to_string(foreground[f]);
    }
    field("foreground", counts + "]");
    out += '}';
    return out;
}
