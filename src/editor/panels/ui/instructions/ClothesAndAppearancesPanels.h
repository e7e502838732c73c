#pragma once

#include "editor/panels/ui/instructions/OptionInstructionPanel.h"
#include "editor/script/model/IPanelHost.h"
#include "engine/characters/model/PresetTypes.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {
class Dropdown;
} // namespace Taleon

namespace Taleon::Editor {

class ClothesAndAppearanceInstruction;
class ClothesOptionInstruction;
class IScriptInstruction;

/// What the clothes and appearance panels share: the actor of the row, found in the book, or the hero when the book
/// has nobody of that name, and the preview of that character in the row's preset.
class ActorLookPanel : public OptionInstructionPanel {
public:
    void OnChangeClick();
    void OnContentChange(const ContentViewModel& item);
    /// The character of the last preview, once it has arrived.
    const Ref<Character>& CurrentCharacter() const { return _character; }

protected:
    virtual QString& Actor() = 0;
    virtual bool IsClothes() const { return true; }
    virtual QString Title() const = 0;

    /// The book's characters into the list, selected by the row's actor when it is listed.
    Task<> UpdateCharacters(bool withHero);
    Task<> UpdateCurrentCharacter();
    Task<> UpdatePreview();
    Task<Ref<CharacterView>> GetCharacterView();
    /// The character in the row's clothes preset, of the hero's clothes type for the hero.
    Task<Ref<CharacterView>> GetClothesCharacterView();
    /// The character in the row's appearance preset, or in its default appearances when it has none of that name.
    Task<Ref<CharacterView>> GetAppearancesCharacterView();
    /// What the picker offers for the current character.
    ContentPreview GetContentItems() const;
    /// When the author picks another actor: the preset goes, since it belongs to the one before; "off" stays.
    void SelectActor(int index, const QString& key);

    Ref<Dropdown> _characterDropdown;
    Ref<SceneObject> _previewContainer;
    Ref<Character> _character;
    ClothesPresetType _characterClothesType = ClothesPresetType::ALL;
    OrderedMap<QString, QString> _characterNames;
    /// Counts the previews asked for: one that finishes after a later one was asked for is dropped.
    int _previewRequest = 0;
};

/// Edits the "*clothes", "*appearance", "*heroClothes" and "*heroAppearance" rows: which preset an actor, or the
/// hero, wears from now on, or "off".
class ClothesAndAppearancesPanel final : public ActorLookPanel {
public:
    static void Describe(Describer<ClothesAndAppearancesPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnCharacterSelected(int index, const QString& key) { SelectActor(index, key); }
    void OnPresetOffClick();

    /// Whether the list and the preview have been filled.
    bool Filled() const { return _filled; }

private:
    QString& Actor() override;
    bool IsClothes() const override;
    QString Title() const override;
    Task<> UpdateForm();
    void UpdateIcon();

    Ref<SceneObject> _heroTitle;
    Ref<SceneObject> _clothesIcon;
    Ref<SceneObject> _appearanceIcon;
    Ref<ClothesAndAppearanceInstruction> _instruction;
    bool _isHeroSettings = false;
    bool _filled = false;
};

/// Edits a "*clothesOption" row: a clothes preset of one of the book's characters, the hero first, offered as an
/// answer with once, price, product, title and description. A row without an actor dresses the hero.
class ClothesOptionInstructionPanel final : public ActorLookPanel {
public:
    static constexpr Controls CONTROLS{.Once = true, .Price = true, .Texts = true};

    static void Describe(Describer<ClothesOptionInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnHeroSelected(int index, const QString& key) { SelectActor(index, key); }

    bool Filled() const { return _filled; }

private:
    QString& Actor() override;
    QString Title() const override { return "#selectClothes"; }
    Task<> UpdateForm();

    Ref<ClothesOptionInstruction> _instruction;
    bool _filled = false;
};

} // namespace Taleon::Editor
