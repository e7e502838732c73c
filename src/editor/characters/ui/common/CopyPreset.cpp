/*
 * Keeps one copied look in memory and hands out fresh copies of it, fitted to the preset that is
 * pasted into.
 */
#include "editor/characters/ui/common/CopyPreset.h"

namespace Taleon::Editor {
namespace {

struct Buffer {
    Ref<AppearancePreset> Preset;
    CharacterType Type = CharacterType::MALE;
};

// Created on first use and shared by all callers; until the first SaveCopy `Preset` is null and
// GetCopy gives null.
Buffer& Stored() {
    static Buffer buffer;
    return buffer;
}

} // namespace

void CopyPreset::SaveCopy(const AppearancePreset& preset, CharacterType type) {
    Stored() = {preset.Copy(), type};
}

Ref<AppearancePreset> CopyPreset::GetCopy(const Ref<AppearancePreset>& preset, CharacterType type) {
    const Buffer& stored = Stored();
    if (!preset || !stored.Preset || stored.Type != type || stored.Preset->Type != preset->Type) {
        return nullptr;
    }
    // Copied again for each paste, so that editing a pasted look leaves the stored one alone.
    const Ref<AppearancePreset> pasted = stored.Preset->Copy();
    pasted->Name = preset->Name;
    pasted->Default = preset->Default;
    pasted->Type = preset->Type;
    pasted->RaceType = preset->RaceType;
    pasted->RaceDependent = preset->RaceDependent;
    return pasted;
}

} // namespace Taleon::Editor
