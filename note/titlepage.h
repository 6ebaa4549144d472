#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tervox::note {

// The title page of a course project: who wrote the note, where and for whom. Every
// field is optional; a note with none of them keeps its plain title block.
enum class TitleField { Institution, Discipline, Student, Group, Supervisor, Variant, Prototype };
inline constexpr std::size_t kTitleFieldCount = 7;

// The fields in the order the page lists them, with the keys of --note-field KEY=VALUE
// and of the window's remembered settings.
inline constexpr std::array<std::pair<TitleField, std::string_view>, kTitleFieldCount>
    kTitleFieldKeys = {{{TitleField::Institution, "institution"},
                        {TitleField::Discipline, "discipline"},
                        {TitleField::Student, "student"},
                        {TitleField::Group, "group"},
                        {TitleField::Supervisor, "supervisor"},
                        {TitleField::Variant, "variant"},
                        {TitleField::Prototype, "prototype"}}};

struct TitlePage {
    std::array<std::string, kTitleFieldCount> values; // UTF-8, by TitleField

    std::string& operator[](TitleField f) { return values[static_cast<std::size_t>(f)]; }
    const std::string& operator[](TitleField f) const {
        return values[static_cast<std::size_t>(f)];
    }
    bool empty() const {
        for (const std::string& v : values)
            if (!v.empty())
                return false;
        return true;
    }
};

// The field a key names (exact, lower case), none for another key.
inline std::optional<TitleField> TitleFieldOfKey(std::string_view key) {
    for (const auto& [field, name] : kTitleFieldKeys)
        if (name == key)
            return field;
    return std::nullopt;
}

inline std::string_view KeyOfTitleField(TitleField f) {
    return kTitleFieldKeys[static_cast<std::size_t>(f)].second;
}

} // namespace tervox::note
