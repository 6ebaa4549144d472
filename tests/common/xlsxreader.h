#pragma once

// Reads a spreadsheet package back as the tests check it: unzip prints one part of
// the package, and a small reader takes a sheet's cells apart. Enough for the
// packages this program writes (inline strings, one <v> per number), not a
// general reader.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tervox::test {

// One part of the package ("xl/worksheets/sheet1.xml"), or nothing when unzip finds
// no such part or no package. unzipExe is the unzip program.
inline std::optional<std::string> PackagePart(const std::string& unzipExe,
                                              const std::string& package, const std::string& part) {
    const std::string command =
        "'" + unzipExe + "' -p '" + package + "' '" + part + "' 2>/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string text;
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
        text.append(buf, n);
    const int status = ::pclose(pipe);
    if (status != 0)
        return std::nullopt;
    return text;
}

// Whether unzip finds every member of the package whole (its CRCs check out).
inline bool PackageIsWhole(const std::string& unzipExe, const std::string& package) {
    const std::string command = "'" + unzipExe + "' -tqq '" + package + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// "A1" for row 0, column 0: the letters of the column, then the row from 1.
inline std::string CellRef(std::size_t row, std::size_t column) {
    std::string letters;
    for (std::size_t c = column + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + std::to_string(row + 1);
}

// The text of XML character data: the five predefined entities and numeric ones
// below 128 undone.
inline std::string XmlText(std::string_view xml) {
    std::string out;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        if (xml[i] != '&') {
            out += xml[i];
            continue;
        }
        const std::size_t end = xml.find(';', i);
        const std::string_view name = xml.substr(i + 1, end - i - 1);
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (name.size() > 1 && name[0] == '#')
            out += static_cast<char>(std::stoi(std::string(name.substr(1))));
        i = end;
    }
    return out;
}

struct SheetCell {
    std::string type;  // the t attribute: "" for a number, "inlineStr", "s", ...
    std::string value; // the number's text, or the string's text
};

// The cells of a sheet's XML by reference ("B7"); empty cells are left out.
inline std::map<std::string, SheetCell> SheetCells(const std::string& xml) {
    std::map<std::string, SheetCell> cells;
    const auto attribute = [](std::string_view tag, std::string_view name) {
        std::string key(" ");
        key.append(name).append("=\"");
        const std::size_t at = tag.find(key);
        if (at == std::string_view::npos)
            return std::string();
        const std::size_t from = at + key.size();
        return std::string(tag.substr(from, tag.find('"', from) - from));
    };
    for (std::size_t at = xml.find("<c "); at != std::string::npos; at = xml.find("<c ", at + 1)) {
        const std::size_t tagEnd = xml.find('>', at);
        const std::string_view tag(xml.data() + at, tagEnd - at);
        if (tag.back() == '/')
            continue;
        const std::size_t end = xml.find("</c>", tagEnd);
        const std::string_view inner(xml.data() + tagEnd + 1, end - tagEnd - 1);
        SheetCell cell{attribute(tag, "t"), {}};
        const bool inlineText = cell.type == "inlineStr";
        const std::size_t open = inner.find(inlineText ? "<t" : "<v>");
        const std::size_t from = inner.find('>', open) + 1;
        cell.value = XmlText(inner.substr(from, inner.find(inlineText ? "</t>" : "</v>") - from));
        cells[attribute(tag, "r")] = cell;
    }
    return cells;
}

} // namespace tervox::test
