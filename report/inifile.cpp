#include "report/inifile.h"

#include "report/codepage.h"

#include <optional>
#include <vector>

namespace tervox::report {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The name as compared: sections and keys match without regard to letter case.
std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        c = static_cast<char>(FoldCp1251(static_cast<unsigned char>(c)));
    return folded;
}

// The section name of a header line "[name]", or nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    const std::size_t close = t.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(t.substr(1, close - 1));
}

// The key of an entry line "key=value", or nothing.
std::optional<std::string_view> EntryKey(std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(0, eq));
}

std::vector<std::string_view> SplitLines(std::string_view content) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = content.size();
        std::string_view line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = last ? content.size() : end + 1;
    }
    return lines;
}

std::string Entry(std::string_view key, std::string_view value) {
    std::string s(key);
    s += '=';
    s += value;
    return s;
}

std::string Header(std::string_view section) {
    std::string s = "[";
    s += section;
    s += ']';
    return s;
}

// The text with every control character but the tab (line breaks above all) and
// DEL replaced by a space: a value that broke its line would add lines, even
// sections, to the file.
std::string OnOneLine(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
            c = ' ';
    return s;
}

} // namespace

IniDocument::IniDocument(std::string_view content) {
    for (std::string_view line : SplitLines(content))
        m_lines.emplace_back(line);
    index();
}

// Finds the first section of each name, and in it the first line of each key and
// the last entry, as a reader going down the file would.
void IniDocument::index() {
    m_sections.clear();
    SectionPlace* current = nullptr; // null outside a first section of its name
    for (Line line = m_lines.begin(); line != m_lines.end(); ++line) {
        if (const auto name = SectionName(*line)) {
            const auto [place, first] =
                m_sections.try_emplace(Folded(*name), SectionPlace{line, {}});
            current = first ? &place->second : nullptr;
            continue;
        }
        if (current == nullptr)
            continue;
        if (const auto key = EntryKey(*line)) {
            current->keys.try_emplace(Folded(*key), line);
            current->last = line;
        }
    }
}

void IniDocument::Set(std::string_view sectionText, std::string_view keyText,
                      std::string_view valueText) {
    const std::string section = OnOneLine(sectionText);
    const std::string key = OnOneLine(keyText);
    const std::string value = OnOneLine(valueText);

    const auto place = m_sections.find(Folded(section));
    if (place == m_sections.end()) {
        appendSection(Header(section), Entry(key, value));
        return;
    }
    if (const auto found = place->second.keys.find(Folded(key));
        found != place->second.keys.end()) {
        // The line keeps its key text, only the value changes.
        std::string& line = *found->second;
        line = Entry(std::string_view(line).substr(0, line.find('=')), value);
        // "[a=b]" read as an entry "[a" becomes a header when its value closes the
        // bracket: the file then reads differently from here on.
        if (SectionName(line))
            index();
        return;
    }
    insertEntry(place->second, Entry(key, value));
}

void IniDocument::insertEntry(SectionPlace& place, std::string entry) {
    place.last = m_lines.insert(std::next(place.last), std::move(entry));
    if (SectionName(*place.last)) {
        index(); // a key such as "[x]" reads as a header, not as an entry
        return;
    }
    place.keys.try_emplace(Folded(*EntryKey(*place.last)), place.last);
}

void IniDocument::appendSection(std::string header, std::string entry) {
    const Line headerLine = m_lines.insert(m_lines.end(), std::move(header));
    const Line entryLine = m_lines.insert(m_lines.end(), std::move(entry));
    if (SectionName(*entryLine)) {
        index();
        return;
    }
    // A name such as "a]b" reads as "a", which may already have its first section.
    const auto [place, first] =
        m_sections.try_emplace(Folded(*SectionName(*headerLine)), SectionPlace{entryLine, {}});
    if (first)
        place->second.keys.try_emplace(Folded(*EntryKey(*entryLine)), entryLine);
}

std::string IniDocument::Text() const {
    std::size_t size = 0;
    for (const std::string& line : m_lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : m_lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string UpdateIniText(std::string_view content, std::string_view section, std::string_view key,
                          std::string_view value) {
    IniDocument document(content);
    document.Set(section, key, value);
    return document.Text();
}

} // namespace tervox::report
