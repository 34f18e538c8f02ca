/*
 * Reads the declaration of what a column's cells refer to, and later splits such cells into names.
 * Parse cuts the optional tails off the end, and what remains decides the kind; NamesIn then
 * applies the separators and the pattern to one cell.
 */
#include "apps/pack/tables/Reference.h"

#include "engine/base/Text.h"
#include "game/data/store/Tables.h"

namespace pack {
namespace {

/// Cuts a bracketed tail off the text and returns what was inside.
std::optional<std::string> TakeBracketed(std::string_view& text, char open, char close) {
    // Without a closing bracket at the very end, the text is left untouched.
    const size_t start = text.find(open);
    if (start == text.npos || !text.ends_with(close)) return std::nullopt;
    const std::string inside(text.substr(start + 1, text.size() - start - 2));
    text = text.substr(0, start);
    return inside;
}

}  // namespace

Reference Reference::Parse(std::string_view declaration, Place place) {
    Reference reference;
    // The separators come last in a declaration, so they are cut first: "Sprite(Icons/{})[;]"
    // gives ";", then the pattern "Icons/{}", and leaves "Sprite".
    reference.separators = TakeBracketed(declaration, '[', ']').value_or("");
    const std::optional<std::string> pattern = TakeBracketed(declaration, '(', ')');
    if (pattern && !engine::Contains(*pattern, "{}")) {
        throw ContentError(place, fmt::format("the pattern \"{}\" has no {{}} for the cell", *pattern));
    }
    reference.pattern = pattern.value_or(reference.pattern);
    if (declaration == "text") return reference;

    const size_t dot = declaration.find('.');
    reference.target = declaration.substr(0, dot);
    reference.kind = pattern ? Kind::Asset : Kind::Row;
    if (pattern) return reference;

    // Without a dot the column stays "ID".
    if (dot != declaration.npos) reference.column = declaration.substr(dot + 1);
    const game::TableInfo* table = game::Tables::Named(reference.target);
    if (!table || table->store != game::Store::Config || !game::SqlTable(*table).FindColumn(reference.column)) {
        throw ContentError(place,
                           fmt::format("\"{}\" is neither text, Class(pattern) nor a table's column", declaration));
    }
    return reference;
}

std::vector<std::string> Reference::NamesIn(std::string_view cell) const {
    std::vector<std::string> names;
    while (!cell.empty()) {
        // Any one of the separator characters ends an item. With no separators nothing is found,
        // and the whole cell is one item.
        const std::string_view item = cell.substr(0, cell.find_first_of(separators));
        cell.remove_prefix(std::min(item.size() + 1, cell.size()));
        // A row cell "3;0;5" split at ";" names 3 and 5, while an asset named "0" is kept.
        const bool meansNone = item.empty() || (kind == Kind::Row && (item == "0" || item == "-1"));
        if (!meansNone) names.push_back(engine::Replace(pattern, "{}", item));
    }
    return names;
}

}  // namespace pack
