#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Members.h"

namespace Taleon::Editor {

/// What a grant gives.
enum class AccrualType { KEYS_AND_DIAMONDS, COINS, DAILYPASS, CHOICEPASS };
ENUM_TABLE(AccrualType, KEYS_AND_DIAMONDS, COINS, DAILYPASS, CHOICEPASS)

/// Why a grant is given; the server decides what each reason means for the player.
enum class AwardType { CONTEST, RECOVERY, SILENT };
ENUM_TABLE(AwardType, CONTEST, RECOVERY, SILENT)

namespace AccrualTypeUtils {
/// In value order.
QStringList GetNames();
} // namespace AccrualTypeUtils

/// One grant to a player. `AccrualValue` is empty for keys and diamonds, the coins as decimal text, or the JSON of the
/// daily pass or choice pass.
struct EditorCurrencyAccrual {
    EditorCurrencyAccrual() = default;
    EditorCurrencyAccrual(int playerId, int keysCount, int diamondsCount, Editor::AccrualType accrualType,
                          QString accrualValue, Editor::AwardType awardType)
        : PlayerId(playerId),
          KeysCount(keysCount),
          DiamondsCount(diamondsCount),
          AccrualType(accrualType),
          AccrualValue(std::move(accrualValue)),
          AwardType(awardType) {}

    int PlayerId = 0;
    int KeysCount = 0;
    int DiamondsCount = 0;
    Editor::AccrualType AccrualType = Editor::AccrualType::KEYS_AND_DIAMONDS;
    QString AccrualValue;
    Editor::AwardType AwardType = Editor::AwardType::CONTEST;
};

} // namespace Taleon::Editor
