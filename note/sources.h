#pragma once

#include "text/language.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tervox::note {

// The two lists of sources the note cites, each with ids of its own ("S3" in one is
// not "S3" in the other): the sources of the design check's usual ranges
// (note/data/usual-ranges.tsv) and the sources of the course method, which the
// course sections' defaults cite (note/data/course-sources.tsv). Both are built into
// the library.
enum class SourceList {
    Ranges,
    Course,
};

// One source as the note lists it: the title in the note's language (a description,
// with the source's own title as printed), and where it is published. The views
// point into the library's static tables.
struct SourceEntry {
    std::string_view id, title, url;
};

// The source `id` of `list`, its title in `language`, or nothing for an id the list
// does not hold. The English titles of Ranges are the title column of
// usual-ranges.tsv.
std::optional<SourceEntry> FindSource(SourceList list, std::string_view id,
                                      text::Language language);

// Every source of `list`, in the order of their ids' numbers, titled in `language`.
std::vector<SourceEntry> ListedSources(SourceList list, text::Language language);

// The ids a citation names, in its order: "S1, S2, S3, S4" gives S1, S2, S3, S4.
// The ids are separated by commas, with spaces around them allowed. An empty text
// (or one of spaces) cites nothing, an empty list. Nothing at all for a text that
// is not such a list: a piece that is not an id ("S", "S01", "X3", "S3a") or an
// empty piece between commas. The views point into `citation`.
std::optional<std::vector<std::string_view>> SplitCitation(std::string_view citation);

// Whether `id` is a source id: "S" and a number without leading zeros.
bool IsSourceId(std::string_view id);

// The tables as built in, in the order of their files.

// A row of note/data/course-sources.tsv.
struct CourseSourceRow {
    std::string_view id;
    std::string_view rating; // "A", "B" or "C", as the course method rates its sources
    std::string_view title, titleRu;
    std::string_view url;
};
std::span<const CourseSourceRow> CourseSourceRows();

// A row of note/data/range-source-titles-ru.tsv: the Russian title of a source the
// usual ranges cite (the build checks the two tables hold the same ids).
struct RangeSourceTitleRow {
    std::string_view id;
    std::string_view titleRu;
};
std::span<const RangeSourceTitleRow> RangeSourceTitlesRu();

} // namespace tervox::note
