/*
 * Counts UTF-8 characters and lays rows of cells out as plain-text columns. AlignedColumns makes
 * two passes: the first finds each column's widest cell with CodePoints, the second pads every
 * cell to that width, joins the cells and trims the end of the line.
 */
#include "text/textcolumns.h"

#include <algorithm>

namespace tervox::text {

std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    // Only bytes of the form 10xxxxxx are skipped, so "é" (C3 A9) counts as 1.
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string AlignedColumns(const std::vector<std::vector<std::string>>& lines,
                           const std::vector<bool>& right, std::string_view indent) {
    // There is one width per flag in right, so no line may have more cells than right has flags.
    std::vector<std::size_t> width(right.size(), 0);
    for (const auto& line : lines)
        for (std::size_t c = 0; c < line.size(); ++c)
            width[c] = std::max(width[c], CodePoints(line[c]));
    std::string out;
    for (const auto& line : lines) {
        std::string text(indent);
        for (std::size_t c = 0; c < line.size(); ++c) {
            const std::string pad(width[c] - CodePoints(line[c]), ' ');
            if (c != 0)
                text += "  ";
            // The last cell of a line gets no padding when its column is left-aligned, and
            // trailing blanks are removed below in any case.
            text += right[c] ? pad + line[c] : line[c] + (c + 1 < line.size() ? pad : "");
        }
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        out += text + "\n";
    }
    return out;
}

} // namespace tervox::text
