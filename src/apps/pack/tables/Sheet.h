#pragma once

#include <set>

#include "apps/pack/Job.h"
#include "apps/pack/source/Csv.h"
#include "apps/pack/tables/Reference.h"
#include "game/data/store/SqlTable.h"

namespace pack {

/// The rows of one configuration table, read from its CSV file.
class Sheet {
public:
    /// A reference that a cell makes.
    struct Use {
        Reference reference;
        std::string name;
        Place place;
    };

    explicit Sheet(const game::TableInfo& info) : table_(info) {}

    /// Throws on a bad heading. A bad row is reported, and the next is read.
    void Read(Job& job, const std::string& file);
    void WriteTo(engine::Database& database) const;

    const std::vector<Use>& Uses() const { return uses_; }
    /// What the rows hold in a column, as text.
    std::set<std::string> ValuesOf(std::string_view column) const;

private:
    struct Heading {
        const game::SqlTable::Column* column;
        std::optional<Reference> reference;
    };

    void ReadHeadings(const CsvRow& line);
    void ReadRow(const CsvRow& line);

    game::SqlTable table_;
    std::vector<Heading> headings_;
    std::map<int, engine::Ref<game::SqlData>> rows_;
    std::vector<Use> uses_;
};

}  // namespace pack
