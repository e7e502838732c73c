/*
 * Copies character records for editing, finds free preset names and compares a record with its
 * released one, in functions that keep no state. Comparison goes by preset name, not by position.
 * HasChanges and Pair are templates, so clothes and appearances follow the same rules behind their
 * public functions.
 */
#include "editor/characters/service/CharacterEditing.h"

#include "engine/characters/model/DifferentItemUtils.h"

namespace Taleon::Editor::CharacterEditing {
namespace {

template <class P>
bool HasChanges(const std::vector<Ref<P>>& released, const std::vector<Ref<P>>& current) {
    for (const Ref<P>& preset : current) {
        const auto found = std::ranges::find_if(released, [&](const Ref<P>& it) { return it->Name == preset->Name; });
        // The count must match because the loop below visits current kinds only: an item that was
        // removed since the release would otherwise go unnoticed.
        if (found == released.end() || (*found)->Items.Count() != preset->Items.Count()) {
            return true;
        }
        for (const auto& [kind, item] : preset->Items) {
            const auto releasedItem = (*found)->FindItem(kind);
            if (!releasedItem || DifferentItemUtils::IsDifferentItem(*releasedItem, *item)) {
                return true;
            }
        }
    }
    return false;
}

// With released a, b and current b, c the result is (a, null), (b, b), (null, c).
template <class P>
std::vector<DiffPreset<P>> Pair(const std::vector<Ref<P>>& released, const std::vector<Ref<P>>& current) {
    std::vector<DiffPreset<P>> entries;
    for (const Ref<P>& preset : released) {
        const auto found = std::ranges::find_if(current, [&](const Ref<P>& it) { return it->Name == preset->Name; });
        entries.push_back({preset, found == current.end() ? nullptr : *found});
    }
    for (const Ref<P>& preset : current) {
        const bool paired = std::ranges::any_of(entries, [&](const DiffPreset<P>& entry) {
            // Entries for presets that exist only in the release have no current one, hence the
            // null test before the name is read.
            return entry.CurrentPreset && entry.CurrentPreset->Name == preset->Name;
        });
        if (!paired) {
            entries.push_back({nullptr, preset});
        }
    }
    return entries;
}

} // namespace

Ref<Character> WorkingCopy(const Character& character) {
    const Ref<Character> copy = character.Copy();
    // Taken by reference, so that each slot of the copy is replaced with a preset that has its own
    // items.
    for (Ref<ClothesPreset>& preset : copy->Clothes) {
        preset = CopyOf(*preset);
    }
    if (character.AvatarPosition) {
        copy->AvatarPosition = New<AvatarPosition>(*character.AvatarPosition);
    }
    return copy;
}

Ref<ClothesPreset> CopyOf(const ClothesPreset& preset) {
    const Ref<ClothesPreset> copy = preset.Copy();
    for (auto& [kind, item] : copy->Items) {
        // The copied preset's entries are replaced with new items, so that editing one does not
        // reach the source preset.
        item = New<ClothesItem>(*item);
    }
    return copy;
}

Ref<AppearancePreset> CopyOf(const AppearancePreset& preset) {
    return preset.Copy();
}

QStringList GetPresetNames(const Character& character, const std::optional<QString>& except) {
    QStringList names;
    const auto add = [&](const QString& name) {
        // Without a value in `except` every name is kept; with one, equal names are left out of
        // both groups.
        if (!except || name != *except) {
            names << name;
        }
    };
    for (const auto& preset : character.Appearances) {
        add(preset->Name);
    }
    for (const auto& preset : character.Clothes) {
        add(preset->Name);
    }
    return names;
}

// Gaps are filled first: for "coat" with coat_1 and coat_3 taken, the result is coat_2. The plain
// name itself is never returned.
QString GenerateName(const QString& current, const QStringList& names) {
    for (int number = 1;; ++number) {
        QString candidate = current + "_" + QString::number(number);
        if (!names.contains(candidate)) {
            return candidate;
        }
    }
}

QString GetNameWithoutPostfix(const QString& name) {
    constexpr int CODE = RaceTypeExtensions::CODE_LENGTH;
    // The name must be longer than the code, so the result is never empty and a name that is just
    // a code stays whole. Only one trailing code is removed.
    if (name.size() > CODE && RaceTypeExtensions::GetTypeByCode(name.right(CODE)) != RaceType::NONE) {
        return name.left(name.size() - CODE);
    }
    return name;
}

bool HasClothesChanges(const Character& released, const Character& current) {
    return HasChanges(released.Clothes, current.Clothes);
}

bool HasAppearanceChanges(const Character& released, const Character& current) {
    return HasChanges(released.Appearances, current.Appearances);
}

std::vector<ClothesDiffPreset> PairPresets(const ClothesPresets& released, const ClothesPresets& current) {
    return Pair(released, current);
}

std::vector<AppearanceDiffPreset> PairPresets(const AppearancePresets& released, const AppearancePresets& current) {
    return Pair(released, current);
}

} // namespace Taleon::Editor::CharacterEditing
