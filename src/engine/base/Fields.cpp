/*
 * Finds fields by name, turns the source text of a `FIELDS` list into names, and copies values
 * between two lists whose fields match in name and type.
 */
#include "engine/base/Fields.h"

#include <algorithm>

#include "engine/base/Names.h"

namespace engine {

const Field* Fields::Find(std::string_view name) const {
    // The pointer leads into the vector, so it holds only until another field is appended.
    const auto found = std::ranges::find(fields_, name, &Field::name);
    return found == fields_.end() ? nullptr : &*found;
}

Fields::Names Fields::ParseNames(std::string_view declaration) {
    Names names = detail::SplitDeclaration(declaration);
    for (std::string_view& name : names) {
        // Shortens the view, not the text: `speed_` becomes `speed`.
        if (name.ends_with('_')) name.remove_suffix(1);
    }
    return names;
}

void Fields::MakeOptional(int first) {
    for (auto field = fields_.begin() + first; field != fields_.end(); ++field) field->optional = true;
}

void Fields::Append(const Field& field) { fields_.push_back(field); }

void CopyFields(const Fields& from, const Fields& to) {
    for (const Field& field : to) {
        const Field* source = from.Find(field.name);
        if (!source) throw Error(fmt::format("There is no field {} to copy from", field.name));
        // `Assign` gets untyped pointers, so the types must be compared first. Fields copied
        // before a throw stay changed.
        if (source->type->info != field.type->info) {
            throw Error(fmt::format("The field {} is of another type where it is copied from", field.name));
        }
        field.type->Assign(field.value, source->value);
    }
}

}  // namespace engine
