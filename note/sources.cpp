#include "note/sources.h"

#include "note/usualranges.h"

#include <algorithm>

namespace tervox::note {

namespace {

using text::Language;

std::optional<SourceEntry> FindCourseSource(std::string_view id, Language language) {
    for (const CourseSourceRow& row : CourseSourceRows())
        if (row.id == id)
            return SourceEntry{row.id, language == Language::Russian ? row.titleRu : row.title,
                               row.url};
    return std::nullopt;
}

// The English title and the url stay in the table of ranges, on every row that cites
// the source (the build checks that those rows agree), so the first row is taken.
std::optional<SourceEntry> FindRangeSource(std::string_view id, Language language) {
    const auto ranges = UsualRanges();
    const auto row = std::find_if(ranges.begin(), ranges.end(),
                                  [id](const UsualRange& r) { return r.sourceId == id; });
    if (id.empty() || row == ranges.end())
        return std::nullopt;
    if (language == Language::English)
        return SourceEntry{row->sourceId, row->title, row->url};
    for (const RangeSourceTitleRow& ru : RangeSourceTitlesRu())
        if (ru.id == id)
            return SourceEntry{row->sourceId, ru.titleRu, row->url};
    return std::nullopt; // unreachable: the build stops on an id without its Russian title
}

constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

bool IsSourceId(std::string_view id) {
    if (id.size() < 2 || id[0] != 'S' || id[1] == '0')
        return false;
    return std::all_of(id.begin() + 1, id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<SourceEntry> FindSource(SourceList list, std::string_view id, Language language) {
    switch (list) {
    case SourceList::Course:
        return FindCourseSource(id, language);
    case SourceList::Ranges:
        return FindRangeSource(id, language);
    }
    return std::nullopt;
}

std::vector<SourceEntry> ListedSources(SourceList list, Language language) {
    // Both tables of ids are kept in the order of the ids' numbers (the build checks
    // it); the Russian titles of the ranges' sources are one per source cited.
    std::vector<SourceEntry> out;
    if (list == SourceList::Course) {
        for (const CourseSourceRow& row : CourseSourceRows())
            out.push_back(*FindCourseSource(row.id, language));
    } else {
        for (const RangeSourceTitleRow& row : RangeSourceTitlesRu())
            if (const auto entry = FindRangeSource(row.id, language))
                out.push_back(*entry);
    }
    return out;
}

std::optional<std::vector<std::string_view>> SplitCitation(std::string_view citation) {
    std::vector<std::string_view> ids;
    if (Trimmed(citation).empty())
        return ids;
    while (true) {
        const std::size_t comma = citation.find(',');
        const std::string_view piece = Trimmed(citation.substr(0, comma));
        if (!IsSourceId(piece))
            return std::nullopt;
        ids.push_back(piece);
        if (comma == std::string_view::npos)
            return ids;
        citation.remove_prefix(comma + 1);
    }
}

} // namespace tervox::note
