#pragma once
// UTF-8 helpers for text that comes from outside (typing, input methods, stored names).
// Malformed bytes never reach a text: decoding skips them, counting ignores them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng::utf8 {

inline constexpr uint32_t kInvalid = 0xFFFFFFFFu;

// Decodes the code point starting at text[i] and moves i past it. A malformed sequence
// (bad lead or continuation byte, overlong form, surrogate, above U+10FFFF, cut short)
// gives kInvalid and moves i past its first byte only.
uint32_t Next(std::string_view text, size_t& i);

// Appends the UTF-8 form of a code point (nothing for surrogates or values above U+10FFFF).
void Append(std::string& out, uint32_t codePoint);

// Code points in well-formed sequences.
size_t Count(std::string_view text);

// Byte length of the first `count` code points (all of text if it has fewer).
size_t PrefixBytes(std::string_view text, size_t count);

// Byte offset where the last code point starts (0 for an empty text).
size_t LastStart(std::string_view text);

// Appends `text` to `out` without its malformed bytes and control characters (those below
// U+0020, U+007F and U+0080..U+009F), except the ones named in `keep` (e.g. "\b\n").
void AppendClean(std::string& out, std::string_view text, std::string_view keep = {});

}  // namespace eng::utf8
