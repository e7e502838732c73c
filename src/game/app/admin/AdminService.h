#pragma once

#include "engine/parser/ScriptParser.h"
#include "platform/async/FrameClock.h"

namespace Taleon {

class StoryScreen;

enum class AutoplayMode { STOP, NORMAL, FAST, FROM_OPTION_TO_OPTION };

/// The administrators' test switches and memory log. It registers their commands, for every player: only an
/// administrator gets a console to type them in, and the server checks for itself.
class AdminService : public Object, public IMemoryLog {
public:
    /// In the working directory.
    static constexpr auto MEMORY_FILE = "memory_log.txt";

    /// While this stored switch is on, books, scripts and characters are fetched with their drafts.
    static bool DraftEnabled();
    static void SetDraftEnabled(bool enabled);
    static bool HasSavedDraftEnabling();
    /// While this stored switch is on, the story screen shows the AutoplayPanel.
    static bool AutoplayUIEnabled();
    static void SetAutoplayUIEnabled(bool enabled);

    /// Null while another screen is current.
    static Ref<StoryScreen> GetStoryScreen();
    /// Does nothing off the story screen, or for a number that is no mode.
    static void SetAutoplay(AutoplayMode mode);

    void Init();
    /// Off phones, starts a writer that adds a line every two seconds.
    void ActivateLogMemory(int active);
    void LogMemory(const QString& place) override;

private:
    void ScheduleMemoryLine();

    bool _logMemory = false;
};

} // namespace Taleon
