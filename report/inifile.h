#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tervox::report {

// The INI text after adding or updating one entry (all texts in code page 1251).
// Sections and keys are compared without regard to letter case; the first rule
// that applies is taken:
//   1. empty file: the section's header line and the entry;
//   2. no such section: a header line and the entry at the end of the file;
//   3. no such key in the section: the entry after the section's last entry;
//   4. the key exists: its value is replaced, the line keeps its place and key text.
// Every line of the result ends in CR LF. Control characters other than the tab in
// the section, key or value become spaces, so no text can break the file's lines.
std::string UpdateIniText(std::string_view content, std::string_view section, std::string_view key,
                          std::string_view value);

// An INI text held for many updates by the rules above: read once, each update
// found through an index of the sections and their keys instead of a pass over the
// whole text, and written out once. A run's seventy-odd entries then cost one read
// and one write of the file however large it has grown.
class IniDocument {
public:
    explicit IniDocument(std::string_view content = {});
    // The index points into the lines: a copy would point into the original.
    IniDocument(const IniDocument&) = delete;
    IniDocument& operator=(const IniDocument&) = delete;

    void Set(std::string_view section, std::string_view key, std::string_view value);
    std::string Text() const;

private:
    using Line = std::list<std::string>::iterator;
    // The first section of a name: where its next new entry goes, and the first
    // entry line of each key (both by the case-folded name).
    struct SectionPlace {
        Line last; // the section's last entry, or its header
        std::unordered_map<std::string, Line> keys;
    };

    void index();
    void insertEntry(SectionPlace& place, std::string entry);
    void appendSection(std::string header, std::string entry);

    std::list<std::string> m_lines;
    std::unordered_map<std::string, SectionPlace> m_sections;
};

} // namespace tervox::report
