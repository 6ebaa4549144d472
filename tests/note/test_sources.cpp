// The lists of sources the note cites: every id the course sections' defaults cite
// and every id the usual ranges cite is listed, in both languages, the Russian
// titles are Russian and keep the sources' own titles as printed, and a citation
// splits into its ids.
#include "calc/enginetype.h"
#include "course/courseinputs.h"
#include "note/sources.h"
#include "note/usualranges.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tervox;
using calc::EngineType;
using note::SourceEntry;
using note::SourceList;
using text::Language;

constexpr std::array<Language, 2> kLanguages = {Language::English, Language::Russian};

// Every input default of the course sections, for both engine types, straight from
// the sections' own tables. The rated speed and the entered Tr only set values, not
// sources: any run's will do (5600 min⁻¹ and 1000 K are a gasoline engine's).
std::vector<course::InputDefault> AllCourseDefaults() {
    std::vector<course::InputDefault> all;
    const auto add = [&all](const auto& table) {
        all.insert(all.end(), table.begin(), table.end());
    };
    for (const EngineType type : {EngineType::Gasoline, EngineType::Diesel}) {
        add(course::SpeedCharacteristicDefaults(type, 5600));
        add(course::HeatBalanceDefaults(1000));
        add(course::KinematicsDefaults());
        add(course::RoundedDiagramDefaults(type));
        add(course::DynamicsDefaults(type));
        add(course::FlywheelDefaults());
    }
    return all;
}

// Whether the UTF-8 text holds a Cyrillic letter (U+0400..U+04FF, lead byte
// 0xD0..0xD3).
bool HoldsCyrillic(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80)
            return true;
    }
    return false;
}

// The titles a description quotes: each «…» of it, the marks included.
std::vector<std::string_view> QuotedTitles(std::string_view text) {
    constexpr std::string_view open = "«", close = "»";
    std::vector<std::string_view> out;
    for (std::size_t at = text.find(open); at != std::string_view::npos;
         at = text.find(open, at + 1)) {
        const std::size_t end = text.find(close, at);
        if (end == std::string_view::npos)
            break;
        out.push_back(text.substr(at, end + close.size() - at));
    }
    return out;
}

// The ids the usual ranges cite, with the title and url of their first row.
std::map<std::string_view, const note::UsualRange*> RangeSources() {
    std::map<std::string_view, const note::UsualRange*> ids;
    for (const note::UsualRange& r : note::UsualRanges())
        if (!r.sourceId.empty())
            ids.emplace(r.sourceId, &r);
    return ids;
}

TEST(Sources, EveryIdTheCourseDefaultsCiteIsListedInBothLanguages) {
    const std::vector<course::InputDefault> defaults = AllCourseDefaults();
    // Every input of the sections has its default in the tables read here, so no
    // section's citations are missed.
    std::set<std::string_view> names;
    for (const course::InputDefault& d : defaults)
        names.insert(d.name);
    EXPECT_EQ(names, std::set<std::string_view>(course::kCourseInputNames.begin(),
                                                course::kCourseInputNames.end()));

    std::set<std::string_view> cited;
    for (const course::InputDefault& d : defaults) {
        const auto ids = note::SplitCitation(d.source);
        ASSERT_TRUE(ids.has_value()) << d.name << " cites \"" << d.source << "\"";
        cited.insert(ids->begin(), ids->end());
    }
    ASSERT_FALSE(cited.empty());
    for (const std::string_view id : cited)
        for (const Language language : kLanguages) {
            const auto entry = note::FindSource(SourceList::Course, id, language);
            ASSERT_TRUE(entry.has_value())
                << id << (language == Language::Russian ? " in Russian" : " in English");
            EXPECT_EQ(entry->id, id);
            EXPECT_FALSE(entry->title.empty()) << id;
            EXPECT_FALSE(entry->url.empty()) << id;
        }
}

TEST(Sources, EveryIdTheUsualRangesCiteIsListedInBothLanguages) {
    const auto ranges = RangeSources();
    ASSERT_FALSE(ranges.empty());
    for (const auto& [id, row] : ranges) {
        const auto english = note::FindSource(SourceList::Ranges, id, Language::English);
        const auto russian = note::FindSource(SourceList::Ranges, id, Language::Russian);
        ASSERT_TRUE(english.has_value()) << id;
        ASSERT_TRUE(russian.has_value()) << id;
        // The English title and the url are the table of ranges' own.
        EXPECT_EQ(english->title, row->title) << id;
        EXPECT_EQ(english->url, row->url) << id;
        EXPECT_EQ(russian->url, row->url) << id;
        EXPECT_EQ(english->id, id);
        EXPECT_EQ(russian->id, id);
        EXPECT_FALSE(russian->title.empty()) << id;
        EXPECT_FALSE(english->url.empty()) << id;
        EXPECT_NE(russian->title, english->title) << id << " is not rendered in Russian";
    }
}

// Both lists, whole: the Russian title is Russian, every title the English quotes
// stands in it verbatim, and the ids rise without a gap in the lookup.
TEST(Sources, ListedSourcesAreOrderedAndTheirRussianTitlesKeepTheOriginals) {
    for (const SourceList list : {SourceList::Ranges, SourceList::Course}) {
        const std::vector<SourceEntry> english = note::ListedSources(list, Language::English);
        const std::vector<SourceEntry> russian = note::ListedSources(list, Language::Russian);
        ASSERT_FALSE(english.empty());
        ASSERT_EQ(english.size(), russian.size());
        int previous = 0;
        for (std::size_t i = 0; i < english.size(); ++i) {
            const SourceEntry& en = english[i];
            const SourceEntry& ru = russian[i];
            SCOPED_TRACE(std::string(en.id));
            ASSERT_TRUE(note::IsSourceId(en.id));
            const int number = std::stoi(std::string(en.id.substr(1)));
            EXPECT_GT(number, previous);
            previous = number;
            EXPECT_EQ(ru.id, en.id);
            EXPECT_EQ(ru.url, en.url);
            EXPECT_TRUE(en.url.starts_with("http://") || en.url.starts_with("https://"));
            EXPECT_TRUE(HoldsCyrillic(ru.title)) << ru.title;
            for (const std::string_view quoted : QuotedTitles(en.title))
                EXPECT_NE(ru.title.find(quoted), std::string_view::npos)
                    << ru.title << " lacks " << quoted;
            const auto found = note::FindSource(list, en.id, Language::English);
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->title, en.title);
        }
    }
    EXPECT_EQ(note::ListedSources(SourceList::Ranges, Language::English).size(),
              RangeSources().size());
    EXPECT_EQ(note::ListedSources(SourceList::Course, Language::Russian).size(),
              note::CourseSourceRows().size());
}

// Ids a list does not hold, and texts that are no id, find nothing.
TEST(Sources, UnknownIdsAreNotFound) {
    for (const SourceList list : {SourceList::Ranges, SourceList::Course})
        for (const Language language : kLanguages)
            for (const std::string_view id : {"", "S0", "S999", "s1", "S1 ", "1"})
                EXPECT_FALSE(note::FindSource(list, id, language).has_value()) << "'" << id << "'";
}

// The same id in the two lists names two different sources: S1 of the ranges is
// transpostand.ru's intake section, S1 of the course method studopedia's speed
// characteristic.
TEST(Sources, TheTwoListsAreApart) {
    const auto course = note::FindSource(SourceList::Course, "S1", Language::English);
    const auto ranges = note::FindSource(SourceList::Ranges, "S1", Language::English);
    ASSERT_TRUE(course.has_value());
    ASSERT_TRUE(ranges.has_value());
    EXPECT_NE(course->url, ranges->url);
}

struct SplitCase {
    const char* text;
    std::optional<std::vector<std::string_view>> ids;
};

// Each row is a citation as a table of defaults may write it, or a text that is not one.
const SplitCase kSplitCases[] = {
    {"S1", std::vector<std::string_view>{"S1"}},
    {"S1, S2", std::vector<std::string_view>{"S1", "S2"}},
    {"S1, S2, S3, S4", std::vector<std::string_view>{"S1", "S2", "S3", "S4"}},
    {" S3 ,S4", std::vector<std::string_view>{"S3", "S4"}},
    {"S40,S7", std::vector<std::string_view>{"S40", "S7"}},
    {"", std::vector<std::string_view>{}},
    {"  ", std::vector<std::string_view>{}},
    {"assumed", std::nullopt},
    {"S", std::nullopt},
    {"S01", std::nullopt},
    {"S0", std::nullopt},
    {"s1", std::nullopt},
    {"S3a", std::nullopt},
    {"S-1", std::nullopt},
    {"S1 S2", std::nullopt},
    {"S1; S2", std::nullopt},
    {"S1,", std::nullopt},
    {",S1", std::nullopt},
    {"S1,,S2", std::nullopt},
    {"S1–S4", std::nullopt},
};

class SplitCitationTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCitationTable, GivesTheIdsOrNothing) {
    const SplitCase& c = GetParam();
    const std::string_view text = c.text;
    const auto ids = note::SplitCitation(text);
    ASSERT_EQ(ids.has_value(), c.ids.has_value()) << "'" << text << "'";
    if (!ids)
        return;
    EXPECT_EQ(*ids, *c.ids) << "'" << text << "'";
    for (const std::string_view id : *ids) // views into the citation, not copies
        EXPECT_TRUE(id.data() >= text.data() && id.data() + id.size() <= text.data() + text.size());
}

INSTANTIATE_TEST_SUITE_P(Citations, SplitCitationTable, ::testing::ValuesIn(kSplitCases));

} // namespace
