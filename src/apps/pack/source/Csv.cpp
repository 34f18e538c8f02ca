/*
 * Splits comma-separated text into rows in one pass, consuming rest_ from the front. line_ moves
 * on with each line end and each break inside quotes, so rows and errors carry the right line.
 */
#include "apps/pack/source/Csv.h"

#include <algorithm>

namespace pack {
namespace {

class CsvParser {
public:
    CsvParser(std::string_view text, Place file) : rest_(text), file_(file) {}

    std::vector<CsvRow> Rows() {
        Take("\xEF\xBB\xBF");
        std::vector<CsvRow> rows;
        while (!rest_.empty()) {
            if (Take("#")) TakeUntil("\r\n");
            // Also true at the end of the text, so a last comment without a line break adds no
            // empty row.
            if (!TakeLineEnd()) rows.push_back(Row());
        }
        return rows;
    }

private:
    CsvRow Row() {
        CsvRow row{file_.AtLine(line_)};
        do {
            // A cell follows each comma, even an empty one: "a," gives two cells.
            row.cells.push_back(Take("\"") ? QuotedCell() : std::string(TakeUntil(",\r\n")));
        } while (Take(","));
        if (!TakeLineEnd()) throw ContentError(file_.AtLine(line_), "text follows a closing quote");
        return row;
    }

    std::string QuotedCell() {
        std::string cell;
        while (true) {
            cell += TakeUntil("\"");
            if (!Take("\"")) throw ContentError(file_.AtLine(line_), "a quote is never closed");
            // A second quote right behind the first stands for a quote in the text; otherwise the
            // cell ends.
            if (!Take("\"")) break;
            cell += '"';
        }
        line_ += static_cast<int>(std::ranges::count(cell, '\n'));
        return cell;
    }

    bool TakeLineEnd() {
        // The pair is tried first, or it would count as two lines.
        if (!Take("\r\n") && !Take("\n") && !Take("\r")) return rest_.empty();
        ++line_;
        return true;
    }

    bool Take(std::string_view prefix) {
        if (!rest_.starts_with(prefix)) return false;
        rest_.remove_prefix(prefix.size());
        return true;
    }

    std::string_view TakeUntil(std::string_view stops) {
        std::string_view taken = rest_.substr(0, rest_.find_first_of(stops));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest_;
    Place file_;
    int line_ = 1;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, Place file) { return CsvParser(text, file).Rows(); }

}  // namespace pack
