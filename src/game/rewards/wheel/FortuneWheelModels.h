#pragma once

#include "game/story/award/StoryAwardInfo.h"
#include "platform/base/Ref.h"

namespace Taleon {

class Sprite;

enum class FortuneWheelType { COINS, DIAMONDS };
enum class FortuneWheelStatus { SUCCESS, NO_DIAMONDS, NO_COINS };
ENUM_TABLE(FortuneWheelStatus, SUCCESS, NO_DIAMONDS, NO_COINS)
enum class FortuneWheelPaymentType { FREE, COINS, DIAMONDS };
ENUM_TABLE(FortuneWheelPaymentType, FREE, COINS, DIAMONDS)

/// How the diamond wheel that the game holds compares with the server's.
enum class FortuneWheelActualType {
    ACTUAL,
    /// Other prizes are taken now: fetch the slots again.
    REINIT,
    /// The prizes have changed, and their pictures come only with a restart.
    RELOAD
};

/// One prize of a wheel.
struct FortuneWheelSlotDescriptor {
    StoryAwardType AwardType = StoryAwardType::COINS;
    int Count = 0;
    /// For a wardrobe prize, a JSON array of `WardrobeAwardInfo`.
    QString Info;
    int StartTime = 0;
    int EndTime = 0;
    int Weight = 0;

    static constexpr auto FIELDS =
        Fields(FIELD(AwardType), FIELD(Count), FIELD(Info), FIELD(StartTime), FIELD(EndTime), FIELD(Weight));
    bool operator==(const FortuneWheelSlotDescriptor&) const = default;
};

/// By slot number.
using FortuneWheelSlots = std::vector<FortuneWheelSlotDescriptor>;

struct FortuneWheelDescriptor {
    bool Enabled = false;
    int CoinsWheelPrice = 0;
    int DiamondsWheelPrice = 0;
    FortuneWheelSlots CoinsSlots;
    FortuneWheelSlots DiamondsSlots;
    /// One character for each diamond slot that has been won.
    QString TakedSlots;

    static constexpr auto FIELDS = Fields(FIELD(Enabled), FIELD(CoinsWheelPrice), FIELD(DiamondsWheelPrice),
                                          FIELD(CoinsSlots), FIELD(DiamondsSlots), FIELD(TakedSlots));
};

struct FortuneWheelInfo {
    Taleon::FortuneWheelDescriptor FortuneWheelDescriptor;
    bool FreeSpin = false;
    /// Seconds until the coin wheel is free again.
    int TimeBeforeNextReward = 0;

    static constexpr auto FIELDS = Fields(FIELD(FortuneWheelDescriptor), FIELD(FreeSpin), FIELD(TimeBeforeNextReward));
};

/// The prize that the server drew.
struct FortuneWheelSlot {
    int Slot = 0;
    StoryAwardType AwardType = StoryAwardType::COINS;
    int Count = 0;
    QString AwardInfo;

    static constexpr auto FIELDS = Fields(FIELD(Slot), FIELD(AwardType), FIELD(Count), FIELD(AwardInfo));
};

struct FortuneWheelResult {
    FortuneWheelStatus Status = FortuneWheelStatus::SUCCESS;
    FortuneWheelSlot Slot;
    FortuneWheelPaymentType PaymentType = FortuneWheelPaymentType::FREE;
    int PaymentCount = 0;
    int TimeBeforeNextReward = 0;

    static constexpr auto FIELDS =
        Fields(FIELD(Status), FIELD(Slot), FIELD(PaymentType), FIELD(PaymentCount), FIELD(TimeBeforeNextReward));
};

/// One item of a wardrobe prize, as the dialogs show it.
struct FortuneWheelWardrobeModel {
    /// Its place among the prize's items, by which it is taken.
    int ItemId = 0;
    int BookId = 0;
    Ref<Sprite> PrerenderSprite;
    bool IsTaked = false;
};

using FortuneWheelWardrobeModels = std::vector<FortuneWheelWardrobeModel>;

} // namespace Taleon
