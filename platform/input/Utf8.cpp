/*
 * Everything that reads text here goes through one decoder, Next, which moves the index by at
 * least one byte even on bad input, so the loops built on it end. Those loops treat kInvalid as a
 * byte to pass over. Append is the encoder for the opposite direction, and AppendClean joins the
 * two, writing each kept code point afresh rather than copying its bytes.
 */
#include "platform/input/Utf8.h"

namespace eng::utf8 {

// The caller must keep i below text.size(), because the lead byte is read before any length check.
uint32_t Next(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    int extra;
    uint32_t cp;
    uint32_t min;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        ++i;
        return kInvalid;
    }
    // i + extra is the index of the last byte needed: a three-byte form at 0 in a two-byte text
    // gives 2 >= 2 and is refused.
    if (i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return kInvalid;
    }
    for (int k = 1; k <= extra; ++k) {
        const uint8_t c = byte(i + k);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return kInvalid;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    // min catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kInvalid;
    }
    i += extra + 1;
    return cp;
}

void Append(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
        return;
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp <= 0x10FFFF) {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

size_t Count(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size();)
        if (Next(text, i) != kInvalid) ++n;
    return n;
}

// Malformed bytes ahead of the last counted code point are part of the length; the walk stops
// before any that follow it.
size_t PrefixBytes(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; i < text.size() && n < count;)
        if (Next(text, i) != kInvalid) ++n;
    return i;
}

size_t LastStart(std::string_view text) {
    size_t last = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        if (Next(text, i) != kInvalid) last = at;
    }
    return last;
}

void AppendClean(std::string& out, std::string_view text, std::string_view keep) {
    for (size_t i = 0; i < text.size();) {
        const uint32_t cp = Next(text, i);
        if (cp == kInvalid) continue;
        const bool control = cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F);
        // Values from 0x80 up are dropped before keep is searched, since cast to char they could
        // match one byte of a longer sequence in it.
        if (control && (cp >= 0x80 || keep.find(static_cast<char>(cp)) == std::string_view::npos)) continue;
        Append(out, cp);
    }
}

}  // namespace eng::utf8
