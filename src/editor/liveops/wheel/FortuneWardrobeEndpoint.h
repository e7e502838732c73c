#pragma once

#include "editor/base/api/EditorEndpoint.h"
#include "game/rewards/wheel/FortuneWheelModels.h"

namespace Taleon::Editor {

/// The "fortuneWheel/" paths of the editor API: the wheel that the server keeps for one interface language, and one
/// slot of it rewritten. Languages are `BookLanguage` numbers.
class FortuneWardrobeEndpoint final : public EditorEndpoint {
public:
    using EditorEndpoint::EditorEndpoint;

    Task<FortuneWheelDescriptor> GetSlotsByLang(int langId) const;
    /// `slotsType` is a `FortuneWheelType` number, `awardType` a `StoryAwardType` name; `awardInfo` goes as it is.
    /// Answers whether the server stored the slot.
    Task<bool> UpdateWheelSlotByLang(int langId, int slotsType, int slotsNumber, QString awardType, int awardWeight,
                                     int awardCount, QString awardInfo, int startTime, int endTime) const;
};

} // namespace Taleon::Editor
