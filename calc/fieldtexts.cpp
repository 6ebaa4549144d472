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

std::string& FieldTexts::text(FieldId id) {
    return this->*InputFieldOf(id).text;
}

const std::string& FieldTexts::text(FieldId id) const {
    return this->*InputFieldOf(id).text;
}

std::string* FieldTexts::field(std::string_view name) {
    const auto id = FieldIdOf(name);
    return id ? &text(*id) : nullptr;
}

const std::string* FieldTexts::field(std::string_view name) const {
    const auto id = FieldIdOf(name);
    return id ? &text(*id) : nullptr;
}

} // namespace tervox::calc
