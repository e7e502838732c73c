#pragma once

#include "engine/parser/ScriptParser.h"
#include "game/base/admin/AdminSwitches.h"
#include "game/story/screen/StoryAutoplay.h"
#include "platform/async/FrameClock.h"

namespace Taleon {

/// The administrators' test switches and memory log. It registers their commands, for every player: only an
/// administrator gets a console to type them in, and the server checks for itself.
class AdminService : public Object, public IMemoryLog, public AdminSwitches {
public:
    /// In the working directory.
    static constexpr auto MEMORY_FILE = "memory_log.txt";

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
