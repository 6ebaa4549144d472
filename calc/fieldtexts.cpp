/*
 * Maps field names and ids to the members of FieldTexts through the member pointers of
 * kInputFields, and writes the default texts with the decimal separator in force. Name lookups
 * scan the table in order and match exactly, so an unknown name gives no id.
 */
#include "calc/fieldtexts.h"

#include "calc/inputfields.h"

namespace tervox::calc {

FieldTexts::FieldTexts() {
    for (const InputField& f : kInputFields)
        this->*f.text = f.defaultText;
}

std::optional<FieldId> FieldIdOf(std::string_view name) {
    for (const InputField& f : kInputFields)
        if (f.name == name)
            return f.id;
    return std::nullopt;
}

std::string DefaultText(FieldId id, std::string_view decimalSeparator) {
    const std::string_view stored = InputFieldOf(id).defaultText;
    std::string out;
    out.reserve(stored.size() + decimalSeparator.size());
    for (const char c : stored) {
        // Each comma becomes the whole separator, so "1,5" with "." gives "1.5"; a separator of
        // several characters goes in entire.
        if (c == ',')
            out += decimalSeparator;
        else
            out += c;
    }
    return out;
}

FieldTexts DefaultFieldTexts(std::string_view decimalSeparator) {
    FieldTexts texts;
    for (const InputField& f : kInputFields)
        texts.*f.text = DefaultText(f.id, decimalSeparator);
    return texts;
}

std::string& FieldTexts::text(FieldId id) {
    return this->*InputFieldOf(id).text;
}

const std::string& FieldTexts::text(FieldId id) const {
    return this->*InputFieldOf(id).text;
}

std::string* FieldTexts::field(std::string_view name) {
    const auto id = FieldIdOf(name);
    // An unknown name yields nullptr rather than any default field.
    return id ? &text(*id) : nullptr;
}

const std::string* FieldTexts::field(std::string_view name) const {
    const auto id = FieldIdOf(name);
    return id ? &text(*id) : nullptr;
}

} // namespace tervox::calc
