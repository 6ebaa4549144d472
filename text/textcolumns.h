#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tervox::text {

// The characters of a UTF-8 text, not its bytes: in the plain-text tables every
// character is one column wide.
std::size_t CodePoints(std::string_view text);

// Lines of cells as text in columns two spaces apart, each line after `indent` and
// ended by a line feed, without blanks at its end; the columns flagged in `right` are
// padded on the left, the others on the right.
std::string AlignedColumns(const std::vector<std::vector<std::string>>& lines,
                           const std::vector<bool>& right, std::string_view indent = {});

} // namespace tervox::text
