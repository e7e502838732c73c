#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Members.h"

namespace Taleon {

enum class ChoicePassType { UNIVERSAL, INDIVIDUAL };
ENUM_TABLE(ChoicePassType, UNIVERSAL, INDIVIDUAL)

namespace ChoicePassTypeUtils {

QStringList GetNames();
/// Ignores case; throws ArgumentException for an unknown name.
ChoicePassType ValueOf(const QString& name);
/// In lower case.
QString GetName(ChoicePassType value);

} // namespace ChoicePassTypeUtils

/// Pays for one premium answer, in any book or in its own.
struct ChoicePass {
    ChoicePass() = default;
    ChoicePass(ChoicePassType type, int bookId) : Type(type), BookId(type == ChoicePassType::UNIVERSAL ? 0 : bookId) {}

    /// 0 until the server's list has replaced a pass that was made here.
    int Id = 0;
    int PlayerId = 0;
    ChoicePassType Type = ChoicePassType::UNIVERSAL;
    int BookId = 0;

    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(PlayerId), FIELD(Type), FIELD(BookId));
};

/// Which means of payment the reader is looking at.
enum class DiamondShopPanelState { DIAMONDS, CHOICE_PASS };

} // namespace Taleon
