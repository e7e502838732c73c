#pragma once

#include "platform/base/Enums.h"

namespace Taleon {

enum class BillingProductType { CONSUMABLE, NON_CONSUMABLE, SUBSCRIPTION };
ENUM_TABLE(BillingProductType, CONSUMABLE, NON_CONSUMABLE, SUBSCRIPTION)

} // namespace Taleon
