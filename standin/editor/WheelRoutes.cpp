/*
 * Shows and changes the fortune wheel of one language. An update loads the whole wheel through
 * WheelTable, replaces one slot in its coins or diamonds list and puts the whole wheel back. The
 * prize name and a wardrobe's items are checked before that, so a refusal of either leaves the
 * stored wheel as it was.
 */
#include "editor/EditorRoutes.h"
#include "store/WheelTable.h"

namespace Taleon::Standin {
namespace {

// The order must match the values of Prize, as PrizeNamed casts a name's position to it: "KEYS",
// at position 2, becomes the prize of value 2.
constexpr std::array PRIZE_NAMES = {"COINS", "DIAMONDS", "KEYS", "CHOICEPASS", "UNKNOWN", "WARDROBE"};

Prize PrizeNamed(const std::string& name) {
    // The name is a std::string, so the comparison is by text and case counts: "coins" is refused.
    const auto* found = std::ranges::find(PRIZE_NAMES, name);
    if (found == PRIZE_NAMES.end()) {
        throw ApiError(ErrorCode::INVALID_REQUEST_PARAMS, "awardType is no prize: " + name);
    }
    return static_cast<Prize>(found - PRIZE_NAMES.begin());
}

/// Players' clients and this server read a wardrobe slot's items out of its "info": it is a JSON array of objects, or
/// empty for a cleared slot. The text is kept as sent, since a won item is known by its exact text.
void RequireItems(const WheelSlot& slot) {
    if (slot.AwardType != Prize::WARDROBE || slot.Info.empty()) {
        return;
    }
    if (!WheelTable::ItemsOf(slot.Info)) {
        throw ApiError(ErrorCode::INVALID_REQUEST_PARAMS,
                       "awardInfo must be a JSON array of items, at most " +
                           std::to_string(WheelTable::ITEMS_LIMITS.Bytes / 1024) + " KB and " +
                           std::to_string(WheelTable::ITEMS_LIMITS.Depth) + " levels deep");
    }
}

Json WheelByLang(EditorCall& call) {
    const int lang = call.Params().IntBetween("langId", 0, WheelTable::LANGUAGES - 1);
    return WheelTable(call.Base.Db, call.Base.Rules()).Of(lang);
}

Json UpdateSlotByLang(EditorCall& call) {
    const Form& params = call.Params();
    const int lang = params.IntBetween("langId", 0, WheelTable::LANGUAGES - 1);
    const bool diamonds = params.IntBetween("slotsType", 0, 1) == 1;
    WheelTable wheels(call.Base.Db, call.Base.Rules());
    WheelDescriptor wheel = wheels.Of(lang);
    // This must stay a reference into the wheel: with a copy, Put would write the wheel unchanged.
    std::vector<WheelSlot>& slots = diamonds ? wheel.DiamondsSlots : wheel.CoinsSlots;
    // Slots count from 0, so a list of 8 takes 0 to 7.
    const auto index = static_cast<std::size_t>(params.IntBetween("slotsNumber", 0, int(slots.size()) - 1));
    // The new slot is built from the call alone and replaces the old one whole, so fields of the
    // earlier slot do not carry over.
    const WheelSlot slot{.AwardType = PrizeNamed(params.Text("awardType")),
                         .Count = params.IntBetween("awardCount", 0, INT32_MAX),
                         .Info = params.TextOrEmpty("awardInfo"),
                         .StartTime = params.Int("startTime"),
                         .EndTime = params.Int("endTime"),
                         .Weight = params.IntBetween("awardWeight", 0, INT32_MAX)};
    RequireItems(slot);
    slots[index] = slot;
    wheels.Put(lang, wheel);
    return true;
}

EditorRoutes WheelRoutes() {
    return {
        {"fortuneWheel/getWheelDescriptorByLang", {&WheelByLang, Permission::ADMIN_TOOLS}},
        {"fortuneWheel/updateWheelSlotByLang", {&UpdateSlotByLang, Permission::ADMIN_TOOLS}},
    };
}

} // namespace

EDITOR_ROUTES(WheelRoutes);

} // namespace Taleon::Standin
