#pragma once

namespace Taleon {

/// The administrators' stored test switches, which the features read: the console turns them.
class AdminSwitches {
public:
    /// While this stored switch is on, books, scripts and characters are fetched with their drafts.
    static bool DraftEnabled();
    static void SetDraftEnabled(bool enabled);
    static bool HasSavedDraftEnabling();
    /// While this stored switch is on, the story screen shows the AutoplayPanel.
    static bool AutoplayUIEnabled();
    static void SetAutoplayUIEnabled(bool enabled);
};

} // namespace Taleon
