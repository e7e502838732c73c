#pragma once

#include "core/bootstrap/BootstrapContext.h"
#include "engine/characters/service/BaseViewService.h"
#include "game/story/model/StoryEnums.h"
#include "platform/scene/Component.h"

namespace Taleon {

class InventoryService;
class StoryCharacterService;
class StoryEngine;
class StoryStateService;
struct Character;
struct StoryParams;

/// The hub of the chapter that is being read. It lasts for the run; its three services last from `Init` to `Clear`,
/// and test false outside that time.
class StoryContext final : public Component, public ISilhouetteSource {
public:
    /// The item ids of every preset of every character so far.
    NameSet AllClothesContext;
    NameSet AllAppearancesContext;

    /// Replaces the services of an earlier chapter. `isBeyondStory` is for a wardrobe that is opened without a chapter.
    void Init(const Ref<StoryParams>& storyParams, const Ref<StoryEngine>& engine, SavingPropStatus savingPropStatus,
              bool isBeyondStory);
    void Clear();

    const Ref<Taleon::StoryStateService>& StoryStateService() const { return _stateService; }
    const Ref<Taleon::InventoryService>& InventoryService() const { return _inventoryService; }
    const Ref<StoryCharacterService>& CharacterService() const { return _characterService; }
    /// The chapter was opened from the choice of a first book.
    bool IsInstall() const { return _isInstall; }

    /// The backgrounds that the chapter's script names, each once.
    const QStringList& GetBackgrounds() const { return _backgrounds; }
    void UpdateBackgrounds(QStringList backgrounds) { _backgrounds = std::move(backgrounds); }

    bool IsSilhouette(const QString& actor) const override;

private:
    void InitCharacterAssets(const std::vector<Ref<Character>>& characters);

    Ref<Taleon::StoryStateService> _stateService;
    Ref<Taleon::InventoryService> _inventoryService;
    Ref<StoryCharacterService> _characterService;
    QStringList _backgrounds;
    bool _isInstall = false;
};

} // namespace Taleon
