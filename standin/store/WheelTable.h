#pragma once

#include "content/Rules.h"
#include "store/RecordTable.h"

namespace Taleon::Standin {

/// The fortune wheel of each interface language, kept whole under the language's number. A language whose wheel the
/// editor has never changed plays the rules' wheel; its first change stores a copy of that wheel.
class WheelTable {
public:
    static constexpr const char* NAME = "fortune_wheels";
    static constexpr int LANGUAGES = 11;

    WheelTable(Database& database, const GameRules& rules) : _wheels(database, NAME), _rules(rules) {}
    static void Create(Database& database) { RecordTable::Create(database, NAME); }

    WheelDescriptor Of(int lang) const { return _wheels.FindAs<WheelDescriptor>(lang).value_or(_rules.Wheel); }
    void Put(int lang, const WheelDescriptor& wheel) { _wheels.Put(lang, 0, wheel); }

private:
    RecordTable _wheels;
    const GameRules& _rules;
};

} // namespace Taleon::Standin
