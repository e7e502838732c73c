#pragma once

#include "platform/base/Ref.h"

namespace Taleon {

enum class InventoryIconStatus { TAPPED, UNTAPPED, LOCKED };

/// What an actor's icon in the wardrobe shows, and whom it tells of a tap.
struct InventoryIconMeta {
    QString Actor;
    InventoryIconStatus Status = InventoryIconStatus::TAPPED;
    /// Receives the actor's id.
    Action<const QString&> OnClick;
};

} // namespace Taleon
