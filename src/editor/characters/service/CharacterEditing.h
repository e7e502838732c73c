#pragma once

#include "engine/characters/model/Character.h"
#include "engine/characters/model/DiffPreset.h"

/// What the character editors share about the records they edit: their working copies, the names of presets, and the
/// comparison of a character with its released version.
namespace Taleon::Editor::CharacterEditing {

/// A copy that shares nothing that an editor changes with the record it came from: presets, items and the avatar's
/// placement are its own, so that what is abandoned never reaches the original.
Ref<Character> WorkingCopy(const Character& character);

/// A preset with items of its own.
Ref<ClothesPreset> CopyOf(const ClothesPreset& preset);
Ref<AppearancePreset> CopyOf(const AppearancePreset& preset);

/// The names of all appearance presets, then of all clothes presets, of every type; without `except` where given.
QStringList GetPresetNames(const Character& character, const std::optional<QString>& except = std::nullopt);

/// `current` + "_" + the first number from 1 on that gives a name not in `names`.
QString GenerateName(const QString& current, const QStringList& names);

/// A name longer than a race code loses a trailing one.
QString GetNameWithoutPostfix(const QString& name);

/// Whether a current preset has no released one of its name, or other items. Presets that only the released record
/// has do not count.
bool HasClothesChanges(const Character& released, const Character& current);
bool HasAppearanceChanges(const Character& released, const Character& current);

/// The released presets of a type, each with the current one of its name, and then the current presets that are new.
std::vector<ClothesDiffPreset> PairPresets(const ClothesPresets& released, const ClothesPresets& current);
std::vector<AppearanceDiffPreset> PairPresets(const AppearancePresets& released, const AppearancePresets& current);

} // namespace Taleon::Editor::CharacterEditing
