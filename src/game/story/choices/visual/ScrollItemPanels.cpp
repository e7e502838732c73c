/*
 * Fills the two kinds of carousel page. A clothes page works out a look from its option and has
 * the character built in it. A background page picks one of three loaders by what the option's
 * text names, and each leaves its result in the shared content object, which LateUpdate then fits
 * to the page every frame. Failures are thrown to the caller.
 */
#include "game/story/choices/visual/ScrollItemPanels.h"

#include "core/scene/SceneObjectExtensions.h"
#include "core/scene/SpriteUtils.h"
#include "engine/characters/view/CharacterView.h"
#include "engine/model/ChoiceModel.h"
#include "game/story/background/BackgroundContainer.h"
#include "game/story/background/BackgroundPanel.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/model/ActorNames.h"
#include "game/story/model/MetaBackground.h"
#include "game/story/scene/StoryView.h"
#include "platform/media/VideoPlayer.h"
#include "resources/AssetManager.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/catalogue/AssetMetaDescriptor.h"
#include "resources/previews/VideoPreviewerService.h"
#include "ui/Controller.h"

namespace Taleon {

void ClothesScrollItemPanel::Describe(Describer<ClothesScrollItemPanel>& d) {
    d.Template("UI/Panel/Stage/Choice/pfCarouselScrollItemPanel@embededsync");
    d.Inject(&ClothesScrollItemPanel::_storyContext);
    d.Bind("BannerImage", &ClothesScrollItemPanel::_bannerImage);
}

Task<> ClothesScrollItemPanel::Show(Ref<ChoiceOptionModel> option) {
    const Ref<SceneObject> actor = (co_await _storyContext->CharacterService()->BuildView(LookOf(*option)))->Owner();
    // The character has no parent yet, so the page's destruction did not take it along and it must
    // be destroyed here.
    if (IsDestroyed()) {
        actor->Destroy();
        co_return;
    }
    actor->SetParent(_bannerImage);
    if (const Ref<SceneObject> blush = actor->FindDescendant("confuseImage")) {
        blush->SetActive(false);
    }
}

// Starts from what the character wears now and replaces only what the option changes, so the rest
// of the preview matches the current look.
CharacterBuildView ClothesScrollItemPanel::LookOf(const ChoiceOptionModel& option) const {
    // For other types the actor is ignored and the empty name stands for the hero.
    const bool namesActor = option.Type == ChoiceType::CLOTHES || ChoiceTypeExtensions::HasActorName(option.Type);
    CharacterBuildView look =
        CharacterBuildView::CurrentLook(ActorNames::OrHero(namesActor ? option.Actor : QString()));
    switch (option.Type) {
    case ChoiceType::HAIR:
    case ChoiceType::HERO:
        look.AppearanceType = option.Type == ChoiceType::HAIR ? AppearancePresetType::HAIR : AppearancePresetType::HEAD;
        look.AppearanceName = option.Text;
        break;
    case ChoiceType::CLOTHES:
        // A custom character is drawn whole, so each of its outfits is an appearance.
        if (const auto actor = _storyContext->CharacterService()->GetCharacter(look.CharacterName);
            actor && actor->Character->IsCustom()) {
            look.AppearanceName = option.Text;
        } else {
            // The hero's outfit replaces only the clothes preset, while another character's name
            // selects a preset for the whole figure.
            look.ClothesType =
                look.CharacterName == ActorNames::HERO ? ClothesPresetType::CLOTHES : ClothesPresetType::ALL;
            look.ClothesName = option.Text;
        }
        break;
    case ChoiceType::ACCESSORIES:
        look.ClothesName = option.Text;
        look.OnlyAccessories = true;
        break;
    case ChoiceType::CHARACTER:
        look.AppearanceName = option.Appearance;
        look.ClothesName = option.Clothes;
        break;
    default: look.AppearanceName = option.Text;
    }
    return look;
}

void BackgroundScrollItemPanel::Describe(Describer<BackgroundScrollItemPanel>& d) {
    using Self = BackgroundScrollItemPanel;
    d.Template("UI/Panel/Stage/Background/pfBackgroundScrollItemPanel@embededsync");
    d.Inject(&Self::_storyContext, &Self::_uiService, &Self::_assetManager, &Self::_assetDescriptors,
             &Self::_videoPreviewerService);
}

Task<> BackgroundScrollItemPanel::Show(Ref<ChoiceOptionModel> option, Ref<StoryView> storyView) {
    // Set before the first wait, because SetCentred may be called during the load and compares
    // against it.
    _option = option;
    co_await storyView->WaitInitVideoBackgrounds();
    // Videos are looked for first, then animated assets; any other name is loaded as a sprite.
    if (const Ref<MetaBackground> video = storyView->VideoMetaBackgrounds().Get(option->Text)) {
        co_await ShowVideo(video);
    } else if (const auto asset = _assetDescriptors->GetAsset(option->Text); asset && asset->IsAnimated) {
        co_await ShowAnimated(option->Text);
    } else {
        co_await ShowStill(co_await _assetManager->GetSprite(option->Text));
    }
}

Task<> BackgroundScrollItemPanel::ShowStill(Ref<Sprite> still) {
    // The page may have been destroyed while the sprite loaded, so this is checked before anything
    // is created under it.
    DestroyToken().ThrowIfCancellationRequested();
    if (!still) {
        throw Exception("The background has no picture");
    }
    _content =
        (co_await _uiService->CreateAsync<BackgroundContainer>(Owner(), SpriteUtils::CreateBordered(still)))->Owner();
}

Task<> BackgroundScrollItemPanel::ShowAnimated(QString name) {
    const auto animated = co_await _assetManager->GetAsset<ObjectTemplate>(name);
    DestroyToken().ThrowIfCancellationRequested();
    _content = animated->Instantiate(Owner());
    if (const auto animator = _content->GetComponent<Animator>()) {
        // The animator is switched off, so the animated background stands still in the preview.
        animator->SetEnabled(false);
    }
}

Task<> BackgroundScrollItemPanel::ShowVideo(Ref<MetaBackground> video) {
    // The still goes in first: it creates the content that holds the player, and it is what the
    // reader sees until the video has a frame.
    co_await ShowStill(co_await _videoPreviewerService->GetSpritePreview(video->Url));
    const Ref<SceneObject> frames = SceneObjectExtension::RequireChildRecursive(_content, "VideoImage");
    _player = _content->AddComponent<VideoPlayer>();
    _player->SetTarget(frames->GetComponent<Image>());
    _player->SetUrl(video->Url);
    _player->SetLooping(_storyContext->StoryStateService()->State()->VideoBackgroundLoop);
    // The video's image appears only with a ready frame, so no blank picture covers the still.
    _player->OnFrameReady.Subscribe(frames, [shown = frames.Get()] { shown->SetActive(true); });
    // The page may have been centred before the player existed, so the remembered state is applied
    // now.
    SetCentred(_isCentred ? _option : nullptr);
}

void BackgroundScrollItemPanel::SetCentred(const Ref<ChoiceOptionModel>& option) {
    // In a short list the same option is on a neighbouring page too.
    _isCentred = option == _option && std::abs(Owner()->LocalPosition().X) < 1;
    if (_player) {
        _isCentred ? _player->Play() : _player->Pause();
    }
}

void BackgroundScrollItemPanel::LateUpdate() {
    if (!_content) {
        return;
    }
    // The content is scaled to the page's height; the lower bound of 1 avoids dividing by zero
    // before it has a size.
    const float scale = Owner()->Height() / std::max(_content->Height(), 1.0F);
    const float overflow = _content->Width() * scale - Owner()->Width();
    _content->SetLocalScale({scale, scale});
    // Pan 0 to 100 spreads the excess width. Content of 2000 by 1000 on a page of 1000 by 2000
    // gets scale 2 and an overflow of 3000, so x is 1500 at pan 0, 0 at 50 and -1500 at 100.
    // Values outside the range are clamped.
    _content->SetLocalPosition({overflow * (0.5F - float(std::clamp(_option->Pan, 0, 100)) / 100), 0});
}

} // namespace Taleon
