#pragma once

#include "platform/base/Ref.h"

namespace Taleon {

/// The administrators' test switches.
class AdminService : public Object {
public:
    /// While this stored switch is on, books, scripts and characters are fetched with their drafts.
    static bool DraftEnabled();
    static void SetDraftEnabled(bool enabled);
    static bool HasSavedDraftEnabling();
};

} // namespace Taleon
