#pragma once

#include "store/RecordTable.h"

namespace Taleon::Standin {

/// The news items that the editor writes, kept as the editor sends them: times are wall-clock readings counted as
/// UTC, and the conditions are a JSON text inside the item.
class NewsTable {
public:
    static constexpr const char* NAME = "news";
    static constexpr int FIRST_ID = 1000;
    /// The conditions: an object with a list of flat conditions.
    static constexpr JsonLimits CONDITIONS_LIMITS{.Depth = 3, .Bytes = 16 * 1024};

    explicit NewsTable(Database& database) : Items(database, NAME) {}
    static void Create(Database& database) { RecordTable::Create(database, NAME); }

    RecordTable Items;
};

} // namespace Taleon::Standin
