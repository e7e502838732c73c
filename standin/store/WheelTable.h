#pragma once

#include "content/Rules.h"
#include "store/RecordTable.h"

#include <algorithm>

namespace Taleon::Standin {

/// The fortune wheel of each interface language, kept whole under the language's number. A language whose wheel the
/// editor has never changed plays the rules' wheel; its first change stores a copy of that wheel.
class WheelTable {
public:
    static constexpr const char* NAME = "fortune_wheels";
    static constexpr int LANGUAGES = 11;

    /// A wardrobe slot's "info" is a JSON array of items, each an object of texts, numbers and lists of them, its book
    /// an id as written. Players'
    /// clients and the editor keep a few dozen items to a slot at most.
    static constexpr JsonLimits ITEMS_LIMITS{.Depth = 3, .Bytes = 64 * 1024};

    /// The items of a wardrobe slot's "info"; none for a cleared slot, or for an info that is no such list (an earlier
    /// version stored any text).
    static std::optional<Json> ItemsOf(const std::string& info) {
        Json items = ParseWithin(info, ITEMS_LIMITS);
        const auto readable = [](const Json& item) { return item.is_object() && IdsFit(item, {"bookId"}); };
        return items.is_array() && std::ranges::all_of(items, readable) ? std::optional(std::move(items))
                                                                        : std::nullopt;
    }

    WheelTable(Database& database, const GameRules& rules) : _wheels(database, NAME), _rules(rules) {}
    static void Create(Database& database) { RecordTable::Create(database, NAME); }

    WheelDescriptor Of(int lang) const { return _wheels.FindAs<WheelDescriptor>(lang).value_or(_rules.Wheel); }
    void Put(int lang, const WheelDescriptor& wheel) { _wheels.Put(lang, 0, wheel); }

private:
    RecordTable _wheels;
    const GameRules& _rules;
};

} // namespace Taleon::Standin
