#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/pack/source/Place.h"

namespace pack {

/// What a column's cells must name, as its heading declares after a colon (docs/content/tables.md).
struct Reference {
    enum class Kind { Text, Asset, Row };

    /// Throws a ContentError for a malformed declaration, or one that names no such table or column.
    static Reference Parse(std::string_view declaration, Place place);

    /// The keys, paths or column values that a cell names. Those that stand for "none" are left out.
    std::vector<std::string> NamesIn(std::string_view cell) const;

    Kind kind = Kind::Text;
    std::string target;  ///< The asset class or the table.
    std::string column = "ID";
    std::string pattern = "{}";
    std::string separators;
};

}  // namespace pack
