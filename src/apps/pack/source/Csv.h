#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "apps/pack/source/Place.h"

namespace pack {

struct CsvRow {
    Place place;
    std::vector<std::string> cells;
};

/// The rows of a comma-separated file, heading included. A quoted cell may hold commas, line breaks and doubled quotes.
/// Empty lines and lines that start with # are skipped.
std::vector<CsvRow> ParseCsv(std::string_view text, Place file);

}  // namespace pack
