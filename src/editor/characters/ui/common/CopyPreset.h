#pragma once

#include "engine/characters/model/Presets.h"

namespace Taleon::Editor {

/// The one appearance look that the editor holds for pasting, for as long as it runs. It fits only a preset of the same
/// type of a character of the same type.
class CopyPreset {
public:
    static void SaveCopy(const AppearancePreset& preset, CharacterType type);
    /// Null where nothing fits. Otherwise `preset`'s name, flags, type and race with copies of the stored items and
    /// face type; the stored copy stays for the next paste.
    static Ref<AppearancePreset> GetCopy(const Ref<AppearancePreset>& preset, CharacterType type);
};

} // namespace Taleon::Editor
