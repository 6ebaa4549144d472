#pragma once

#include <string>
#include <string_view>

namespace tervox::text {

// The text with every byte sequence that is not well-formed UTF-8 replaced by
// U+FFFD, one replacement per maximal ill-formed subpart (the Unicode practice).
// Field texts arrive as raw command-line bytes and are quoted back in messages;
// JSON must be valid UTF-8 and spreadsheets guess worse on mixed encodings.
std::string ValidUtf8(std::string_view text);

// The text as a JSON string, quotes included, with the JSON library's escaping; the
// text is made valid UTF-8 first, since the library throws on anything else.
std::string JsonString(std::string_view text);

// The text as XML character data, fit for element content and attribute values:
// made valid UTF-8 first, & < > and " escaped, and the characters XML forbids (C0
// controls but tab and line ends, U+FFFE, U+FFFF) replaced by U+FFFD.
std::string XmlText(std::string_view text);

} // namespace tervox::text
