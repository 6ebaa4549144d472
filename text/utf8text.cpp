/*
 * Repairs byte strings into well-formed UTF-8 and escapes them for JSON and XML. SequenceAt
 * classifies the sequence at one position, using a narrower range for the second byte after the
 * leads E0, ED, F0 and F4. ValidUtf8 walks the text with it, copying good sequences and replacing
 * each maximal ill-formed subpart with one U+FFFD. JsonString and XmlText both run ValidUtf8 first
 * and then escape.
 */
#include "text/utf8text.h"

#include <nlohmann/json.hpp>

namespace tervox::text {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

bool Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed sequence at `i`, or 0 with `bad` set to the
// length of its maximal ill-formed subpart (at least 1).
std::size_t SequenceAt(std::string_view s, std::size_t i, std::size_t& bad) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    // bad starts at 1 and grows with each trailing byte that fits, so a failure covers the whole
    // prefix that was accepted.
    bad = 1;
    if (c < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            low = 0xA0; // no overlong forms
        if (c == 0xED)
            high = 0x9F; // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            low = 0x90;
        if (c == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        // C0, C1, F5 to FF and a stray continuation byte start no sequence, so bad stays 1.
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        // A sequence cut off by the end of the text is ill-formed: a final "E2 82" gets bad 2,
        // which means one replacement for both bytes.
        if (i + k >= s.size())
            return 0;
        const unsigned char b = at(i + k);
        const bool fits = k == 1 ? (b >= low && b <= high) : Continuation(b);
        if (!fits)
            return 0;
        // Example: for "E2 82 41", k=1 fits and bad becomes 2; at k=2 'A' fails and the function
        // returns 0. ValidUtf8 then replaces E2 82 and resumes at 'A'.
        bad = k + 1;
    }
    return length;
}

} // namespace

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t bad = 1;
        const std::size_t n = SequenceAt(text, i, bad);
        if (n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += kReplacement;
            // bad is at least 1, so the loop always advances.
            i += bad;
        }
    }
    return out;
}

std::string JsonString(std::string_view text) {
    return nlohmann::json(ValidUtf8(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string XmlText(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    std::string out;
    out.reserve(valid.size());
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const char c = valid[i];
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // The cast keeps bytes of 0x80 and above, which are parts of multibyte characters,
            // from being read as negative controls.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                out += "\uFFFD";
            } else if (valid.compare(i, 3, "\uFFFE") == 0 || valid.compare(i, 3, "\uFFFF") == 0) {
                out += "\uFFFD";
                i += 2;
            } else {
                out += c;
            }
        }
    }
    return out;
}

} // namespace tervox::text
