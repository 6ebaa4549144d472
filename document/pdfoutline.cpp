/*
 * Adds navigation to an already written PDF by appending an incremental update, leaving every
 * original byte in place. A Document reads the cross-reference tables and newest trailer through
 * the Lexer, and parses objects only as they are asked for. Navigate then finds the catalog and
 * the page list and writes into an Update: bookmark objects, link annotations, rewritten page
 * dictionaries and catalog, and a new cross-reference section whose /Prev points at the old one.
 * Any Unreadable thrown on the way reaches AddPdfNavigation, which returns the input unchanged
 * together with the message. PdfPlaceOf separately maps a point of the laid-out document to a page
 * and PDF coordinates.
 */
#include "document/pdfoutline.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace tervox::document {
namespace {

// The reader stops at the first thing it cannot follow by throwing this; it never
// leaves AddPdfNavigation, which turns it into the error of the result.
struct Unreadable {
    // The message handed back to the caller as the result's error.
    std::string why;
};

// Every error of the reader and writer goes through here, so the one catch in AddPdfNavigation
// sees them all.
[[noreturn]] void Fail(std::string why) {
    throw Unreadable{std::move(why)};
}

// Limits against hostile bytes: nesting that would exhaust the stack, and chains of
// revisions or page-tree levels that would never end. Real notes use a few of each.
constexpr int kDeepestValue = 64;
constexpr int kDeepestPageTree = 16;
// Counted per cross-reference section reached through the /Prev chain.
constexpr int kMostRevisions = 4096;
// Readers of PDF 1.4 need not handle reals beyond this magnitude (and PDF/A-1 forbids
// them), so a position outside it is an error of the caller, not something to write.
constexpr double kLargestReal = 32767;

// The six white-space bytes of PDF, NUL among them.
bool IsSpace(char c) {
    return c == '\0' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

// A delimiter ends a name, number or keyword without needing space before it.
bool IsDelimiter(char c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' ||
           c == '}' || c == '/' || c == '%';
}

// A regular byte continues the current token, which is how "Rx" is told from "R" or "12a" from
// "12".
bool IsRegular(char c) {
    return !IsSpace(c) && !IsDelimiter(c);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One parsed value, with the span of its bytes in the file so that what is not
// changed can be copied as it was written.
struct Value {
    enum class Kind { Null, Boolean, Number, Name, String, Array, Dictionary, Reference };
    Kind kind = Kind::Null;
    // Byte offsets into the file, end one past the last byte; for a dictionary end lies after its
    // ">>", for an array after its "]". raw() and the page splicing rely on this.
    std::size_t begin = 0, end = 0;
    // Strings get no text; only their span is kept, since they are copied and never read.
    std::string_view text; // a name without its slash, a number or keyword as written
    long long number = 0;  // of a reference
    // Like number, set only for a reference.
    int generation = 0;
    // Array elements in order; entries below hold a dictionary's pairs in file order, duplicate
    // keys included.
    std::vector<Value> items;
    std::vector<std::pair<std::string_view, Value>> entries;

    // Linear search that returns the first match; a value that is not a dictionary has no entries
    // and so always yields nullptr.
    const Value* get(std::string_view key) const {
        for (const auto& [k, v] : entries)
            if (k == key)
                return &v;
        return nullptr;
    }
    bool isName(std::string_view name) const { return kind == Kind::Name && text == name; }
};

// A non-negative integer as written in the file (offsets, counts, object numbers).
std::optional<long long> IntegerOf(std::string_view text) {
    // from_chars must consume the whole text, so "12.5", "+5", "-3", an empty text and a value
    // that overflows long long all give nullopt.
    long long n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 0)
        return std::nullopt;
    return n;
}

// A tokenizer over the whole file; every read is bounds-checked.
class Lexer {
public:
    // The bytes are not copied: every string_view in a Value points into them, so the caller's
    // buffer must outlive the Lexer and all values it returns.
    explicit Lexer(std::string_view bytes) : m_bytes(bytes) {}

    std::string_view bytes() const { return m_bytes; }
    std::size_t at() const { return m_at; }
    // Clamped so that a wild offset leaves the lexer at the end, where every read fails cleanly
    // instead of indexing out of range.
    void seek(std::size_t at) { m_at = std::min(at, m_bytes.size()); }

    // A comment runs to the end of its line; the line break itself is then consumed as space on
    // the next pass.
    void skipSpace() {
        while (m_at < m_bytes.size()) {
            if (IsSpace(m_bytes[m_at])) {
                ++m_at;
            } else if (m_bytes[m_at] == '%') {
                while (m_at < m_bytes.size() && m_bytes[m_at] != '\n' && m_bytes[m_at] != '\r')
                    ++m_at;
            } else {
                break;
            }
        }
    }

    // Takes `word` when it stands next as a whole token.
    bool keyword(std::string_view word) {
        skipSpace();
        // substr clamps at the end of the file, so near the end the comparison simply fails.
        if (m_bytes.substr(m_at, word.size()) != word)
            return false;
        const std::size_t after = m_at + word.size();
        // The byte after the word must be space, a delimiter or the end; "obj<<" is taken as obj,
        // "objx" is not.
        if (after < m_bytes.size() && IsRegular(m_bytes[after]))
            return false;
        m_at = after;
        return true;
    }

    std::optional<long long> integer() {
        skipSpace();
        const std::size_t start = m_at;
        // At most 18 digits, so the value fits a long long. With 19 digits the scan stops on a
        // digit, which is regular, and the whole read fails.
        while (m_at < m_bytes.size() && IsDigit(m_bytes[m_at]) && m_at - start < 18)
            ++m_at;
        // On failure the position returns to the first digit, so a caller can try to read
        // something else at the same spot.
        if (m_at == start || (m_at < m_bytes.size() && IsRegular(m_bytes[m_at]))) {
            m_at = start;
            return std::nullopt;
        }
        return IntegerOf(m_bytes.substr(start, m_at - start));
    }

    // depth grows by one per container level and per key and value inside it, so deeply nested
    // arrays hit kDeepestValue before the stack runs out.
    Value value(int depth = 0) {
        if (depth > kDeepestValue)
            Fail("objects are nested too deeply");
        skipSpace();
        if (m_at >= m_bytes.size())
            Fail("the file ends inside an object");
        Value v;
        v.begin = m_at;
        const char c = m_bytes[m_at];
        // The second byte tells "<<" (a dictionary) from "<" (a hexadecimal string).
        if (c == '<' && next() == '<') {
            v.kind = Value::Kind::Dictionary;
            m_at += 2;
            for (;;) {
                skipSpace();
                // The loop ends only on ">>"; if the file ends first, the check below fails
                // instead.
                if (m_at + 1 < m_bytes.size() && m_bytes[m_at] == '>' && m_bytes[m_at + 1] == '>')
                    break;
                if (m_at >= m_bytes.size() || m_bytes[m_at] != '/')
                    Fail("a dictionary key is not a name at byte " + std::to_string(m_at));
                // The key is read as a full value so its text (the name without its slash) can
                // serve as the entry's key.
                const Value key = value(depth + 1);
                Value item = value(depth + 1);
                v.entries.emplace_back(key.text, std::move(item));
            }
            m_at += 2;
        } else if (c == '[') {
            v.kind = Value::Kind::Array;
            ++m_at;
            for (;;) {
                skipSpace();
                // If the file ends inside the array, the next value() call fails, so the loop
                // cannot run forever.
                if (m_at < m_bytes.size() && m_bytes[m_at] == ']')
                    break;
                v.items.push_back(value(depth + 1));
            }
            ++m_at;
        } else if (c == '(') {
            v.kind = Value::Kind::String;
            literalString();
        } else if (c == '<') {
            v.kind = Value::Kind::String;
            ++m_at;
            // Hex digits and white space are skipped up to the closing '>', without being decoded.
            while (m_at < m_bytes.size() && m_bytes[m_at] != '>') {
                if (!std::isxdigit(static_cast<unsigned char>(m_bytes[m_at])) &&
                    !IsSpace(m_bytes[m_at]))
                    Fail("a hexadecimal string holds a non-digit at byte " + std::to_string(m_at));
                ++m_at;
            }
            if (m_at >= m_bytes.size())
                Fail("the file ends inside a string");
            ++m_at;
        } else if (c == '/') {
            v.kind = Value::Kind::Name;
            ++m_at;
            const std::size_t start = m_at;
            while (m_at < m_bytes.size() && IsRegular(m_bytes[m_at]))
                ++m_at;
            v.text = m_bytes.substr(start, m_at - start);
        } else if (IsDigit(c) || c == '+' || c == '-' || c == '.') {
            numberOrReference(v);
        } else if (IsRegular(c)) {
            const std::size_t start = m_at;
            while (m_at < m_bytes.size() && IsRegular(m_bytes[m_at]))
                ++m_at;
            v.text = m_bytes.substr(start, m_at - start);
            if (v.text == "true" || v.text == "false")
                v.kind = Value::Kind::Boolean;
            else if (v.text == "null")
                v.kind = Value::Kind::Null;
            else
                Fail("an unknown word '" + std::string(v.text.substr(0, 20)) + "' at byte " +
                     std::to_string(start));
        } else {
            Fail("an unexpected character at byte " + std::to_string(m_at));
        }
        v.end = m_at;
        return v;
    }

private:
    // At the end this gives '\0', which is no '<', so a lone "<" at the end of the file is read as
    // a string and fails there.
    char next() const { return m_at + 1 < m_bytes.size() ? m_bytes[m_at + 1] : '\0'; }

    // Parentheses nest inside a literal string unless escaped.
    void literalString() {
        ++m_at;
        int open = 1;
        while (open > 0) {
            if (m_at >= m_bytes.size())
                Fail("the file ends inside a string");
            const char d = m_bytes[m_at++];
            // A backslash skips the byte after it, so "\)" and "\(" do not change the nesting
            // count.
            if (d == '\\')
                ++m_at;
            else if (d == '(')
                ++open;
            else if (d == ')')
                --open;
        }
        m_at = std::min(m_at, m_bytes.size());
    }

    // "12" is a number, "12 0 R" a reference: the two words after it decide.
    void numberOrReference(Value& v) {
        // The first byte, which may be a sign or a dot, is taken unchecked; digits and dots
        // follow.
        const std::size_t start = m_at;
        ++m_at;
        while (m_at < m_bytes.size() && (IsDigit(m_bytes[m_at]) || m_bytes[m_at] == '.'))
            ++m_at;
        v.kind = Value::Kind::Number;
        v.text = m_bytes.substr(start, m_at - start);
        // Only a plain non-negative integer can begin a reference, so "1.5" or "-2" stays a
        // number.
        const auto object = IntegerOf(v.text);
        if (!object)
            return;
        const std::size_t afterNumber = m_at;
        // For "12 0 R" this reads 0 and then R and gives a reference to object 12. In "[12 0 5]"
        // no R follows, so the position returns to just after 12 and 0 is read later as a number
        // of its own. 65535 is the largest generation a cross-reference table can hold.
        const auto generation = integer();
        if (generation && *generation <= 65535 && keyword("R")) {
            v.kind = Value::Kind::Reference;
            v.number = *object;
            v.generation = static_cast<int>(*generation);
            return;
        }
        m_at = afterNumber;
    }

    std::string_view m_bytes;
    std::size_t m_at = 0;
};

// A parsed indirect object, with the generation taken from its "n g obj" header.
struct Object {
    int generation = 0;
    Value value;
};

// The file as its cross-reference tables describe it: where each object of the
// newest revision is, the newest trailer, and the objects read so far.
class Document {
public:
    // The whole cross-reference index is read here, so a constructor that returns has a usable
    // index and trailer.
    explicit Document(std::string_view bytes) : m_lexer(bytes) { readIndex(); }

    const Value& trailer() const { return m_trailer; }
    std::size_t lastCrossReference() const { return m_lastXref; }
    long long nextFreeNumber() const { return m_nextFree; }
    std::string_view bytes() const { return m_lexer.bytes(); }
    // The exact bytes of a value as written, used to copy catalog and trailer entries unchanged.
    std::string_view raw(const Value& v) const { return bytes().substr(v.begin, v.end - v.begin); }

    // Parsed objects are cached by number. std::map keeps its elements in place on insertion, so
    // references returned earlier stay valid.
    const Object& object(long long number) {
        if (const auto cached = m_objects.find(number); cached != m_objects.end())
            return cached->second;
        const auto entry = m_index.find(number);
        // A number that is unlisted, or listed as free in the newest revision, cannot be read.
        if (entry == m_index.end() || !entry->second)
            Fail("object " + std::to_string(number) + " is not in the file");
        const std::string name = "object " + std::to_string(number);
        m_lexer.seek(entry->second->first);
        const auto n = m_lexer.integer();
        const auto generation = m_lexer.integer();
        // The header at the listed offset must name the requested number; a comparison with a
        // failed read (nullopt) also counts as a mismatch.
        if (n != number || !generation || !m_lexer.keyword("obj"))
            Fail("the cross-reference table does not point at " + name);
        Object o;
        o.generation = static_cast<int>(*generation);
        o.value = m_lexer.value();
        // A stream's dictionary is all this reader needs, but nothing it rewrites
        // may be a stream: the data would have to be copied too.
        if (m_lexer.keyword("stream"))
            Fail(name + " is a stream where a dictionary was expected");
        if (!m_lexer.keyword("endobj"))
            Fail(name + " does not end with endobj");
        return m_objects.emplace(number, std::move(o)).first->second;
    }

    // The value itself, or the object it refers to (a reference to a reference too).
    const Value& resolve(const Value& v) {
        // Each hop reads the referenced object. Up to nine chained references are followed; a
        // tenth, as in an object that refers to itself, is treated as a circle.
        const Value* at = &v;
        for (int hops = 0; at->kind == Value::Kind::Reference; ++hops) {
            if (hops > 8)
                Fail("references lead in a circle");
            at = &object(at->number).value;
        }
        return *at;
    }

private:
    void readIndex() {
        const std::string_view bytes = m_lexer.bytes();
        // The last startxref in the file is taken, because each incremental update appends its own
        // at the end.
        const std::size_t mark = bytes.rfind("startxref");
        if (mark == std::string_view::npos)
            Fail("no startxref: not a PDF file, or cut short");
        // Nine is the length of "startxref".
        m_lexer.seek(mark + 9);
        const auto first = m_lexer.integer();
        if (!first || static_cast<std::size_t>(*first) >= bytes.size())
            Fail("startxref does not give an offset inside the file");
        m_lastXref = static_cast<std::size_t>(*first);
        std::set<long long> seen;
        std::optional<long long> offset = first;
        long long highest = 0;
        // Sections are visited from the newest back through /Prev, so readSections sees newer
        // entries first.
        for (int revision = 0; offset; ++revision) {
            // An offset seen before would make the chain loop; the revision cap stops chains that
            // never repeat but never end.
            if (revision >= kMostRevisions || !seen.insert(*offset).second)
                Fail("the cross-reference sections point at each other");
            if (static_cast<std::size_t>(*offset) >= bytes.size())
                Fail("a /Prev offset lies outside the file");
            m_lexer.seek(static_cast<std::size_t>(*offset));
            if (!m_lexer.keyword("xref")) {
                // An object header ("n g obj") where a table was expected means a cross-reference
                // stream.
                if (m_lexer.integer())
                    Fail("the file uses a cross-reference stream, which is not supported");
                Fail("startxref does not point at a cross-reference table");
            }
            highest = std::max(highest, readSections());
            if (!m_lexer.keyword("trailer"))
                Fail("a cross-reference table has no trailer");
            Value trailer = m_lexer.value();
            if (trailer.kind != Value::Kind::Dictionary)
                Fail("a trailer is not a dictionary");
            if (trailer.get("XRefStm"))
                Fail("the file mixes a table with a cross-reference stream, which is not "
                     "supported");
            if (trailer.get("Encrypt"))
                Fail("the file is encrypted");
            offset.reset();
            if (const Value* prev = trailer.get("Prev")) {
                offset = prev->kind == Value::Kind::Number ? IntegerOf(prev->text) : std::nullopt;
                if (!offset)
                    Fail("a trailer's /Prev is not an offset");
            }
            // Only the newest trailer is kept; its /Root, /Info and /ID are what the update
            // carries forward.
            if (revision == 0)
                m_trailer = std::move(trailer);
        }
        const Value* size = m_trailer.get("Size");
        const auto declared =
            size && size->kind == Value::Kind::Number ? IntegerOf(size->text) : std::nullopt;
        if (!declared)
            Fail("the trailer has no /Size");
        // New objects must not collide with any listed number. For example, with /Size 20 and a
        // table listing objects up to 24, numbering starts at 25.
        m_nextFree = std::max(*declared, highest + 1);
    }

    // Entries of one table; a newer revision's entry hides an older one. Returns the
    // highest object number listed.
    long long readSections() {
        long long highest = 0;
        for (;;) {
            const std::size_t before = m_lexer.at();
            // Each subsection starts with "start count"; the first word that is not an integer,
            // normally "trailer", ends the table, and the position is restored so the caller can
            // read that word.
            const auto start = m_lexer.integer();
            if (!start) {
                m_lexer.seek(before);
                return highest;
            }
            const auto count = m_lexer.integer();
            // An entry takes 20 bytes; a count the rest of the file cannot hold is
            // garbage, not a reason to loop for a long time.
            if (!count || *count > static_cast<long long>(m_lexer.bytes().size() / 18))
                Fail("a cross-reference subsection has no valid count");
            for (long long i = 0; i < *count; ++i) {
                const auto offset = m_lexer.integer();
                const auto generation = m_lexer.integer();
                // 'n' marks an object in use, 'f' a free number.
                const bool used = m_lexer.keyword("n");
                if (!offset || !generation || (!used && !m_lexer.keyword("f")))
                    Fail("a cross-reference entry is malformed");
                // Numbers run consecutively from the subsection's start.
                const long long number = *start + i;
                highest = std::max(highest, number);
                std::optional<std::pair<std::size_t, int>> where;
                if (used)
                    where.emplace(static_cast<std::size_t>(*offset), static_cast<int>(*generation));
                // try_emplace keeps the first entry seen, which comes from the newest revision. A
                // free entry is stored as nullopt, so it still hides an older in-use entry with
                // the same number.
                m_index.try_emplace(number, where);
            }
        }
    }

    Lexer m_lexer;
    // Object number to (byte offset, generation), or nullopt for a free number.
    std::map<long long, std::optional<std::pair<std::size_t, int>>> m_index;
    std::map<long long, Object> m_objects;
    Value m_trailer;
    // Offset of the newest cross-reference section; the appended section names it as its /Prev.
    std::size_t m_lastXref = 0;
    long long m_nextFree = 0;
};

struct PageRef {
    long long number = 0;
    int generation = 0;
};

// The pages in order, walking /Kids depth first. Qt writes one flat /Pages node;
// other writers nest them.
void CollectPages(Document& doc, const Value& node, int depth, std::set<long long>& seen,
                  std::vector<PageRef>& pages) {
    // A node must be a reference so that it can be known by its number when checking for loops.
    if (node.kind != Value::Kind::Reference)
        Fail("a page tree entry is not a reference");
    // seen is shared by the whole walk, so a page listed twice fails as well as a true cycle.
    if (depth > kDeepestPageTree || !seen.insert(node.number).second)
        Fail("the page tree loops or is too deep");
    const Value& dict = doc.object(node.number).value;
    if (dict.kind != Value::Kind::Dictionary)
        Fail("a page tree node is not a dictionary");
    const Value* type = dict.get("Type");
    if (type && type->isName("Page")) {
        // A leaf: the page's number and the generation from its header, needed later to refer to
        // it and to rewrite it.
        pages.push_back({node.number, doc.object(node.number).generation});
        return;
    }
    const Value* kids = dict.get("Kids");
    if (!type || !type->isName("Pages") || !kids)
        Fail("object " + std::to_string(node.number) + " is neither a page nor a page list");
    // /Kids may be written directly or as a reference to an array.
    const Value& list = doc.resolve(*kids);
    if (list.kind != Value::Kind::Array)
        Fail("a page list's /Kids is not an array");
    for (const Value& kid : list.items)
        CollectPages(doc, kid, depth + 1, seen, pages);
}

// Writes numbers without the locale: the program runs under comma locales.
std::string Real(double v) {
    // Without this, a tiny negative value would print as "-0.00".
    if (std::fabs(v) < 0.005)
        v = 0;
    char buffer[32];
    // Two decimals in fixed notation; positions are limited to 32767 by CheckPosition, so
    // "-32767.00" fits the buffer with room to spare.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    return std::string(buffer, r.ptr);
}

std::string Ref(long long number, int generation = 0) {
    // For example Ref(12) gives "12 0 R".
    return std::to_string(number) + ' ' + std::to_string(generation) + " R";
}

// A text string for a viewer: UTF-16BE with its byte order mark, in hexadecimal so
// that no byte needs escaping. Bytes that are not UTF-8 become U+FFFD.
std::string TextString(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // For example "é" (bytes C3 A9) becomes <FEFF00E9>.
    std::string hex = "<FEFF";
    const auto put = [&hex](char32_t unit) {
        for (int shift = 12; shift >= 0; shift -= 4)
            hex += kHex[(unit >> shift) & 0xF];
    };
    // The smallest code point each sequence length may carry, so an overlong form such as C0 80 is
    // rejected.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the sequence length; a continuation byte or an invalid lead gives 0,
        // which fails below.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // Strips the length marker: 0x7F >> 2 is 0x1F and keeps five bits of a two-byte lead, and
        // 0x7F >> 3 keeps four bits of a three-byte one.
        char32_t cp = length == 1 ? lead : length ? lead & (0x7F >> length) : 0;
        bool ok = length > 0 && i + length <= utf8.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto follower = static_cast<unsigned char>(utf8[i + k]);
            ok = (follower & 0xC0) == 0x80;
            cp = (cp << 6) | (follower & 0x3F);
        }
        // A bad sequence, a surrogate or a value past U+10FFFF becomes one U+FFFD. Only one byte
        // is skipped, so the bytes after it are read again as possible leads.
        if (!ok || cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            put(0xFFFD);
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // Above the BMP a surrogate pair is written: U+1F600 gives 0xF600 after the
            // subtraction, so D83D and then DE00.
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            put(cp);
        }
        i += static_cast<std::size_t>(length);
    }
    return hex + '>';
}

void CheckPosition(double v, const char* what) {
    // NaN and infinity fail here too, since isfinite rejects them.
    if (!std::isfinite(v) || std::fabs(v) > kLargestReal)
        Fail(std::string(what) + " lies outside the page");
}

// The new revision: objects appended after the original bytes, each one's offset
// kept for the cross-reference section.
class Update {
public:
    explicit Update(std::string_view original) : m_out(original) {
        // The first appended "obj" header must begin on a line of its own.
        if (m_out.empty() || (m_out.back() != '\n' && m_out.back() != '\r'))
            m_out += '\n';
    }

    // "obj" and "endobj" each on a line of their own, as PDF/A asks.
    void object(long long number, int generation, std::string_view body) {
        // The offset is taken before the header is written. Writing the same number again replaces
        // the recorded offset, so the last version of an object is the one indexed.
        m_offsets[number] = {m_out.size(), generation};
        m_out += std::to_string(number) + ' ' + std::to_string(generation) + " obj\n";
        m_out += body;
        m_out += "\nendobj\n";
    }

    std::string finish(std::string_view trailerEntries, std::size_t previous, long long size) {
        const std::size_t xref = m_out.size();
        m_out += "xref\n";
        // Consecutive numbers share one subsection: numbers 3, 4, 5 and 9 give the headers "3 3"
        // and "9 1".
        for (auto run = m_offsets.begin(); run != m_offsets.end();) {
            auto end = run;
            long long count = 0;
            while (end != m_offsets.end() && end->first == run->first + count) {
                ++end;
                ++count;
            }
            m_out += std::to_string(run->first) + ' ' + std::to_string(count) + '\n';
            for (; run != end; ++run) {
                char entry[32];
                // Each entry is exactly 20 bytes: a 10-digit offset, a 5-digit generation, "n" and
                // CR LF.
                std::snprintf(entry, sizeof entry, "%010zu %05d n\r\n", run->second.first,
                              run->second.second);
                m_out += entry;
            }
        }
        m_out += "trailer\n<<\n/Size " + std::to_string(size) + '\n';
        m_out += trailerEntries;
        // /Prev links to the old section, so readers still find every unchanged object there.
        m_out += "/Prev " + std::to_string(previous) + "\n>>\nstartxref\n" + std::to_string(xref) +
                 "\n%%EOF\n";
        // The buffer is moved out; the Update holds nothing useful afterwards.
        return std::move(m_out);
    }

private:
    std::string m_out;
    std::map<long long, std::pair<std::size_t, int>> m_offsets;
};

std::string Destination(const PageRef& page, double y) {
    // /XYZ with left 0 and top y; a zoom of 0 keeps the viewer's current zoom.
    return '[' + Ref(page.number, page.generation) + " /XYZ 0 " + Real(y) + " 0]";
}

// The bookmarks as a tree: each entry's parent is the nearest entry before it with
// a smaller level. Returns the outline root's number; objects from `first` on.
long long WriteOutline(Update& update, const std::vector<PdfOutlineEntry>& entries,
                       const std::vector<PageRef>& pages, long long first) {
    // The root takes number first and entry i takes first + 1 + i, which is why Navigate advances
    // its counter by one plus the entry count.
    const long long root = first;
    const auto numberOf = [first](std::size_t i) { return first + 1 + static_cast<long long>(i); };
    std::vector<long long> parent(entries.size(), root);
    std::vector<std::vector<std::size_t>> children(entries.size());
    std::vector<std::size_t> top, open;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PdfOutlineEntry& e = entries[i];
        if (e.level < 1)
            Fail("a bookmark's level is below 1");
        if (e.page < 0 || static_cast<std::size_t>(e.page) >= pages.size())
            Fail("a bookmark points at page " + std::to_string(e.page) + " of " +
                 std::to_string(pages.size()));
        CheckPosition(e.y, "a bookmark's height");
        // open is the chain of possible parents. For levels 1, 2, 2, 1, 3: entries 1 and 2 become
        // children of 0, entry 3 is top-level, and entry 4 becomes a child of 3 even though it
        // skips level 2.
        while (!open.empty() && entries[open.back()].level >= e.level)
            open.pop_back();
        // The first entry always lands here because the stack starts empty, so top is never empty.
        if (open.empty()) {
            top.push_back(i);
        } else {
            parent[i] = numberOf(open.back());
            children[open.back()].push_back(i);
        }
        open.push_back(i);
    }
    // Siblings link both ways; a parent names its first and last child.
    const auto writeLinks = [&](const std::vector<std::size_t>& siblings) {
        for (std::size_t k = 0; k < siblings.size(); ++k) {
            const std::size_t i = siblings[k];
            std::string body =
                "<<\n/Title " + TextString(entries[i].title) + "\n/Parent " + Ref(parent[i]) + '\n';
            if (k > 0)
                body += "/Prev " + Ref(numberOf(siblings[k - 1])) + '\n';
            if (k + 1 < siblings.size())
                body += "/Next " + Ref(numberOf(siblings[k + 1])) + '\n';
            if (!children[i].empty()) {
                // Closed: the viewer shows the sections, a click opens one; the
                // negative count is the number of entries that opening shows.
                body += "/First " + Ref(numberOf(children[i].front())) + "\n/Last " +
                        Ref(numberOf(children[i].back())) + "\n/Count -" +
                        std::to_string(children[i].size()) + '\n';
            }
            body += "/Dest " +
                    Destination(pages[static_cast<std::size_t>(entries[i].page)], entries[i].y) +
                    "\n>>";
            update.object(numberOf(i), 0, body);
        }
    };
    // Each entry was placed in exactly one list, either top or one entry's children, so each is
    // written once.
    writeLinks(top);
    for (const auto& siblings : children)
        writeLinks(siblings);
    // A positive count: the root is open and shows its top-level entries.
    update.object(root, 0,
                  "<<\n/Type /Outlines\n/First " + Ref(numberOf(top.front())) + "\n/Last " +
                      Ref(numberOf(top.back())) + "\n/Count " + std::to_string(top.size()) +
                      "\n>>");
    return root;
}

// A language tag as BCP 47 writes it: letters, digits and hyphens.
bool IsLanguageTag(std::string_view tag) {
    // Beyond the BCP 47 letters, digits and hyphens, this rule also keeps out parentheses and
    // backslashes, so the tag can be written into a literal string without escaping.
    if (tag.empty() || tag.size() > 35)
        return false;
    for (const char c : tag)
        if (!(IsDigit(c) || c == '-' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

// The page's dictionary with the new annotations added to its /Annots, every other
// byte as it was. An indirect /Annots array is copied into the page, so that an
// array shared with another page is not changed for that page too.
std::string PageWithAnnotations(Document& doc, const Value& page, const std::string& refs) {
    const std::string_view bytes = doc.bytes();
    const Value* annots = page.get("Annots");
    if (!annots)
        return std::string(bytes.substr(page.begin, page.end - 2 - page.begin)) + "/Annots [" +
               refs + " ]\n>>";
    const Value& list = doc.resolve(*annots);
    std::string array;
    // A /Annots that resolves to null counts as no annotations yet.
    if (list.kind == Value::Kind::Null)
        array = '[' + refs + " ]";
    else if (list.kind == Value::Kind::Array)
        array = std::string(bytes.substr(list.begin, list.end - 1 - list.begin)) + refs + " ]";
    else
        Fail("a page's /Annots is not an array");
    // Only the value of /Annots is replaced: the bytes before it, the key included, and those
    // after it are copied as written. A reference there becomes a direct array.
    return std::string(bytes.substr(page.begin, annots->begin - page.begin)) + array +
           std::string(bytes.substr(annots->end, page.end - annots->end));
}

std::string Navigate(std::string_view pdf, const PdfNavigation& nav) {
    // The tag is checked before any parsing, so a bad tag fails fast.
    if (!nav.language.empty() && !IsLanguageTag(nav.language))
        Fail("'" + nav.language + "' is not a language tag");
    Document doc(pdf);
    const Value* root = doc.trailer().get("Root");
    if (!root || root->kind != Value::Kind::Reference)
        Fail("the trailer has no /Root");
    // The catalog's header generation is kept so it can be rewritten under the same number and
    // generation.
    const Object& catalogObject = doc.object(root->number);
    const Value& catalog = catalogObject.value;
    const Value* type = catalog.get("Type");
    if (catalog.kind != Value::Kind::Dictionary || !type || !type->isName("Catalog"))
        Fail("the trailer's /Root is not a catalog");
    const Value* pageTree = catalog.get("Pages");
    if (!pageTree)
        Fail("the catalog has no /Pages");
    std::vector<PageRef> pages;
    std::set<long long> seen;
    // The catalog's /Pages value is passed as written; CollectPages requires it to be a reference.
    CollectPages(doc, *pageTree, 0, seen, pages);
    if (pages.empty())
        Fail("the document has no pages");

    Update update(pdf);
    // Outline objects take the first numbers from here, and link annotations follow them.
    long long next = doc.nextFreeNumber();
    std::optional<long long> outline;
    if (!nav.outline.empty()) {
        outline = WriteOutline(update, nav.outline, pages, next);
        next += 1 + static_cast<long long>(nav.outline.size());
    }

    // Links are grouped by page so that each page dictionary is rewritten only once, however many
    // links it carries.
    std::map<std::size_t, std::string> annotsOfPage; // page index → " n 0 R" list
    for (const PdfLink& link : nav.links) {
        // Both the page that holds the link and its target page must exist.
        for (const int p : {link.page, link.targetPage})
            if (p < 0 || static_cast<std::size_t>(p) >= pages.size())
                Fail("a link names page " + std::to_string(p) + " of " +
                     std::to_string(pages.size()));
        for (const double v : {link.x0, link.y0, link.x1, link.y1, link.targetY})
            CheckPosition(v, "a link");
        const PageRef& on = pages[static_cast<std::size_t>(link.page)];
        // Print flag set and no border: PDF/A wants every annotation printable, and
        // the link is the text under it, not a frame around it.
        update.object(
            next, 0,
            "<<\n/Type /Annot\n/Subtype /Link\n/Rect [" + Real(std::min(link.x0, link.x1)) + ' ' +
                Real(std::min(link.y0, link.y1)) + ' ' + Real(std::max(link.x0, link.x1)) + ' ' +
                Real(std::max(link.y0, link.y1)) + "]\n/Border [0 0 0]\n/F 4\n/P " +
                Ref(on.number, on.generation) + "\n/Dest " +
                Destination(pages[static_cast<std::size_t>(link.targetPage)], link.targetY) +
                "\n>>");
        annotsOfPage[static_cast<std::size_t>(link.page)] += ' ' + Ref(next);
        ++next;
    }
    for (const auto& [index, refs] : annotsOfPage) {
        const PageRef& ref = pages[index];
        // The page was parsed and cached during CollectPages, so this lookup reads no new bytes.
        const Object& page = doc.object(ref.number);
        update.object(ref.number, ref.generation, PageWithAnnotations(doc, page.value, refs));
    }

    // The catalog again under its own number: what we set replaces the old entry,
    // everything else is copied as written.
    const bool setLanguage = !nav.language.empty();
    std::string body = "<<";
    for (const auto& [key, value] : catalog.entries) {
        // Entries about to be set are dropped, so the rewritten catalog holds each key once.
        if ((outline && (key == "Outlines" || key == "PageMode")) || (setLanguage && key == "Lang"))
            continue;
        body += "\n/" + std::string(key) + ' ' + std::string(doc.raw(value));
    }
    if (outline)
        body += "\n/Outlines " + Ref(*outline) + "\n/PageMode /UseOutlines";
    // Written as a literal string; IsLanguageTag has already ruled out every byte that would need
    // escaping.
    if (setLanguage)
        body += "\n/Lang (" + nav.language + ')';
    body += "\n>>";
    update.object(root->number, catalogObject.generation, body);

    // The new trailer carries /Root, /Info and /ID forward as written; finish adds /Size and
    // /Prev.
    std::string trailer = "/Root " + Ref(root->number, root->generation) + '\n';
    for (const char* key : {"Info", "ID"})
        if (const Value* v = doc.trailer().get(key))
            trailer += '/' + std::string(key) + ' ' + std::string(doc.raw(*v)) + '\n';
    // next is one past the highest number used, which is the /Size a trailer declares.
    return update.finish(trailer, doc.lastCrossReference(), next);
}

} // namespace

PdfNavigationResult AddPdfNavigation(std::string_view pdf, const PdfNavigation& navigation) {
    // With nothing to add, the input is returned as is, without being parsed.
    if (navigation.outline.empty() && navigation.links.empty() && navigation.language.empty())
        return {std::string(pdf), {}};
    try {
        return {Navigate(pdf, navigation), {}};
    } catch (const Unreadable& e) {
        return {std::string(pdf), e.why};
    } catch (const std::exception& e) {
        return {std::string(pdf), e.what()};
    }
}

PdfPlace PdfPlaceOf(double documentX, double documentY, const PdfPageFrame& frame) {
    // resolution is in dots per inch, so one document unit is 72 / resolution points; with no
    // resolution, units are taken as points.
    const double points = frame.resolution > 0 ? 72.0 / frame.resolution : 1.0;
    double page = 0;
    // Zero or negative heights put the point on page 0. The page index is capped at INT_MAX so
    // that the cast to int stays defined.
    if (frame.bodyHeight > 0 && documentY > 0)
        page = std::min(std::floor(documentY / frame.bodyHeight), static_cast<double>(INT_MAX));
    const double within = documentY - page * frame.bodyHeight;
    // PDF's y axis points up from the bottom. With resolution 96, body height 1000, paint offsets
    // (40, 50), page height 842 and the point (10, 2300), this gives page 2, x 37.5 and y 842 -
    // 350 × 0.75 = 579.5.
    return {static_cast<int>(page), (frame.paintLeft + documentX) * points,
            frame.pageHeight - (frame.paintTop + within) * points};
}

} // namespace tervox::document
