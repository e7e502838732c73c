/*
 * Turns two wheel operations into requests to the editor API: reading the wheel of one language
 * and rewriting a single slot of it. Each method builds a request by name and returns the task of
 * the typed answer without awaiting it, so nothing is kept between calls and a failure surfaces
 * where the caller awaits.
 */
#include "editor/liveops/wheel/FortuneWardrobeEndpoint.h"

namespace Taleon::Editor {

Task<FortuneWheelDescriptor> FortuneWardrobeEndpoint::GetSlotsByLang(int langId) const {
    return Request<FortuneWheelDescriptor>(ApiRequest::Create("fortuneWheel/getWheelDescriptorByLang")
                                               .AddParam("langId", QString::number(langId))
                                               .Build());
}

Task<bool> FortuneWardrobeEndpoint::UpdateWheelSlotByLang(int langId, int slotsType, int slotsNumber, QString awardType,
                                                          int awardWeight, int awardCount, QString awardInfo,
                                                          int startTime, int endTime) const {
    // Numbers travel as decimal text, so a slot type of 1 is sent as "1". The language, slot type
    // and slot number go with the new values in one request.
    return Request<bool>(ApiRequest::Create("fortuneWheel/updateWheelSlotByLang")
                             .AddParam("langId", QString::number(langId))
                             .AddParam("slotsType", QString::number(slotsType))
                             .AddParam("slotsNumber", QString::number(slotsNumber))
                             .AddParam("awardType", awardType)
                             .AddParam("awardWeight", QString::number(awardWeight))
                             .AddParam("awardCount", QString::number(awardCount))
                             .AddParam("awardInfo", awardInfo)
                             .AddParam("startTime", QString::number(startTime))
                             .AddParam("endTime", QString::number(endTime))
                             .Build());
}

} // namespace Taleon::Editor
