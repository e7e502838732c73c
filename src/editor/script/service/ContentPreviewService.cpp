/*
 * Turns the asset catalogue and a character's presets into lists of items, each an id with a
 * loader that builds the preview when it is called. Asset lists go through AssetItem, which binds
 * a member function to a descriptor; preset lists go through PresetItems, which binds a lambda to
 * a preset. The loaders end in coroutines that wait for templates, sprites, clips or character
 * views and give back a scene object. Apart from the lists, PreparePanelPreviews feeds a queue
 * that a single running loop empties, decoding pictures at the size that LoadPanelPreviewContent
 * asks for later.
 */
#include "editor/script/service/ContentPreviewService.h"

#include "core/logging/LoggerFactory.h"
#include "editor/script/ui/AssetBackgroundPreview.h"
#include "editor/script/ui/BackgroundUtils.h"
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "engine/characters/descriptor/CharacterDescriptors.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/service/CharacterViewService.h"
#include "engine/characters/service/CustomCharacterViewService.h"
#include "engine/characters/view/CharacterView.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/SceneObject.h"
#include "resources/ResourceService.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/catalogue/AssetMetaDescriptor.h"
#include "ui/text/UILabel.h"

namespace Taleon::Editor {
namespace {

// Factors for the whole character view. At 0.5 a view 1000 units tall takes 500, at 0.18 it takes
// 180, so a clothes preview shows the figure much smaller than a hair or head preview does.
constexpr float CHARACTER_SCALE = 0.5F;
constexpr float CLOTHES_SCALE = 0.18F;
constexpr float CLOTHES_Y = 55;
/// The longer side of a panel's preview picture, in pixels: twice what a panel of a full-screen window shows.
constexpr int PANEL_PREVIEW_PIXELS = 512;
/// About as many previews as are kept decoded: one asked for before these may have been let go since.
constexpr size_t PREVIEWS_ASKED_REMEMBERED = 24;

const auto LOG = LoggerFactory::GetLogger("ContentPreviewService");

// Shared by the clothes and appearance lists. The items carry only an id and a loader; tags, date
// and asset type keep their defaults, unlike the items that AssetItem makes.
template <class Presets, class Load>
ContentPreview PresetItems(const Presets& presets, Load load) {
    std::vector<ContentViewModel> items;
    for (const auto& preset : presets) {
        // Both captures are copies: the loader runs long after this loop, when the loop variable
        // and perhaps the caller's preset list are gone.
        items.push_back({.Id = preset->Name, .ContentLoader = [load, preset] { return load(preset); }});
    }
    return ContentPreview(std::move(items));
}

// Hands on the scene object that carries the view, because that is what every content loader has
// to return.
Ref<SceneObject> Scaled(const Ref<CharacterView>& view, float scale) {
    const Ref<SceneObject> object = view->Owner();
    object->SetLocalScale({scale, scale});
    return object;
}

} // namespace

void ContentPreviewService::Describe(Injections<ContentPreviewService>& d) {
    d.Inject(&ContentPreviewService::_assets, &ContentPreviewService::_resourceService,
             &ContentPreviewService::_characterViewService, &ContentPreviewService::_customCharacterViewService,
             &ContentPreviewService::_characterDescriptors, &ContentPreviewService::_uiService);
}

// Some kinds are answered as a group: asking for UNIBACK also gives the other two animated kinds.
// Audio kinds are not merged, so MUSIC gives music alone.
ContentPreview ContentPreviewService::GetAssets(AssetType type) {
    switch (type) {
    case AssetType::BACKGROUNDANIM:
    case AssetType::BACKGROUNDSLIMANIM:
    case AssetType::UNIBACK: return GetAnimBackgrounds();
    case AssetType::MUSIC:
    case AssetType::AMBIENT:
    case AssetType::SOUND: return GetAudios(type);
    case AssetType::BACKGROUND:
    case AssetType::VIDBACK: return GetBackgrounds();
    default: return GetGenericAssets(type);
    }
}

ContentPreview ContentPreviewService::GetBackgrounds() {
    std::vector<ContentViewModel> items = AssetItems(AssetType::BACKGROUND, &ContentPreviewService::PrepareBackground);
    // Held in a local because the two iterators of the insert below must come from one and the
    // same list.
    const ContentPreview animated = GetAnimBackgrounds();
    items.insert(items.end(), animated.Items().begin(), animated.Items().end());
    // The list is a temporary that lives until the loop ends, so its items can be moved out
    // instead of copied.
    for (ContentViewModel& item : AssetItems(AssetType::VIDBACK, &ContentPreviewService::PrepareBackground)) {
        items.push_back(std::move(item));
    }
    return ContentPreview(std::move(items));
}

ContentPreview ContentPreviewService::GetAnimBackgrounds() {
    std::vector<ContentViewModel> items;
    // The order of this list is the order of the result: all items of one type come before those
    // of the next.
    for (const AssetType type : {AssetType::BACKGROUNDANIM, AssetType::BACKGROUNDSLIMANIM, AssetType::UNIBACK}) {
        for (ContentViewModel& item : AssetItems(type, &ContentPreviewService::PrepareAnimBackground)) {
            items.push_back(std::move(item));
        }
    }
    return ContentPreview(std::move(items));
}

ContentPreview ContentPreviewService::GetAudios(AssetType type) {
    return ContentPreview(AssetItems(type, &ContentPreviewService::LoadAudioContent));
}

ContentPreview ContentPreviewService::GetGenericAssets(AssetType type) {
    return ContentPreview(AssetItems(type, &ContentPreviewService::LoadAssetContent));
}

ContentPreview ContentPreviewService::GetHairs(const Ref<Character>& character) {
    return AppearanceItems(character, character->GetAppearancesByType(AppearancePresetType::HAIR, true), false);
}

ContentPreview ContentPreviewService::GetHeads(const Ref<Character>& character) {
    return AppearanceItems(character, character->GetAppearancesByType(AppearancePresetType::HEAD, true), true);
}

ContentPreview ContentPreviewService::GetAppearances(const Ref<Character>& character) {
    return AppearanceItems(character, character->GetAppearancesByType(AppearancePresetType::ALL, true), false);
}

ContentPreview ContentPreviewService::GetAppearancesFull(const Ref<Character>& character) {
    return AppearanceItems(character, character->GetAppearancesFull(true), false);
}

// Presets are taken from the character now, but the view that wears one is built only in
// LoadClothesContent, once for every call of the item's loader.
ContentPreview ContentPreviewService::GetClothes(const Ref<Character>& character, ClothesPresetType clothesPresetType) {
    // The loaders hold the service and the character through Ref copies, not through a bare this
    // or the caller's reference, because the list may be used after this call has returned.
    const Ref<ContentPreviewService> self(this);
    return PresetItems(character->GetClothesByType(clothesPresetType, true),
                       [self, character](const Ref<ClothesPreset>& preset) {
                           return Promise<Ref<SceneObject>>(self->LoadClothesContent(character, preset));
                       });
}

ContentPreview ContentPreviewService::GetAccessories(const Ref<Character>& character, ClothesPresetType presetType) {
    return GetClothes(character, presetType);
}

// Custom characters have their appearances listed by name in their descriptor, not as presets, so
// this builds its items itself instead of using PresetItems. A character whose CustomPrefabId has
// no descriptor gives an empty list, not an error.
ContentPreview ContentPreviewService::GetCustomAppearances(const Ref<Character>& character) {
    const Ref<CustomCharacterMetaDescriptor> entry =
        _characterDescriptors->GetCustomCharacter(character->CustomPrefabId);
    if (!entry) {
        return ContentPreview({});
    }
    const Ref<ContentPreviewService> self(this);
    std::vector<ContentViewModel> items;
    for (const QString& name : entry->Appearances) {
        items.push_back({.Id = name, .ContentLoader = [self, character, name] {
                             return Promise<Ref<SceneObject>>(self->LoadCustomContent(character, name));
                         }});
    }
    return ContentPreview(std::move(items));
}

// The catalogue is asked at once, so an unknown id shows here; a picture that cannot be loaded
// shows only when the item's loader runs.
std::optional<ContentViewModel> ContentPreviewService::GetAsset(const QString& id) {
    const Ref<AssetMetaDescriptor> descriptor = _assets->GetAsset(id);
    if (!descriptor) {
        return std::nullopt;
    }
    return AssetItem(descriptor, &ContentPreviewService::LoadAssetContent);
}

ContentViewModel ContentPreviewService::RequireAsset(const QString& id) {
    std::optional<ContentViewModel> asset = GetAsset(id);
    if (!asset) {
        throw ArgumentException("asset not found: " + id);
    }
    // The move is spelled out because the value inside the optional is not itself a local
    // variable, and would otherwise be copied.
    return std::move(*asset);
}

// Differs from GetAsset in the loader alone, which passes on a preview side of 512 pixels instead
// of asking for the full picture.
std::optional<ContentViewModel> ContentPreviewService::GetPanelPreview(const QString& id) {
    const Ref<AssetMetaDescriptor> descriptor = _assets->GetAsset(id);
    if (!descriptor) {
        return std::nullopt;
    }
    return AssetItem(descriptor, &ContentPreviewService::LoadPanelPreviewContent);
}

bool ContentPreviewService::IsBackground(const QString& id) const {
    const Ref<AssetMetaDescriptor> descriptor = _assets->GetAsset(id);
    static const QSet<AssetType> BACKGROUNDS = {AssetType::BACKGROUND, AssetType::BACKGROUNDANIM,
                                                AssetType::BACKGROUNDSLIMANIM, AssetType::UNIBACK};
    return descriptor && BACKGROUNDS.contains(descriptor->Type);
}

// Filters the ids against the latest ones asked for, queues the rest and starts the loop if none
// is running. The memory is first in, first out, and a repeated id is not moved to its newer end:
// after 25 different ids the first is forgotten, and asking for it again queues it again.
void ContentPreviewService::PreparePanelPreviews(const QStringList& ids) {
    for (const QString& id : ids) {
        if (std::ranges::find(_previewsAsked, id) != _previewsAsked.end()) {
            continue;
        }
        _previewsAsked.push_back(id);
        // One id is added per pass, so dropping one is enough to come back to 24.
        if (_previewsAsked.size() > PREVIEWS_ASKED_REMEMBERED) {
            _previewsAsked.pop_front();
        }
        _previewsAhead.push_back(id);
    }
    // A loop that is already running takes the new ids from the same queue. Starting a second one
    // would decode two pictures at a time and leave the flag to whichever ended first.
    if (!_preparingPreviews && !_previewsAhead.empty()) {
        PrepareQueuedPreviews().Forget();
    }
}

Task<> ContentPreviewService::PrepareQueuedPreviews() {
    _preparingPreviews = true;
    // Clears the flag even when an exception leaves the loop; otherwise no later call could start
    // it again. Ids still waiting at that point are taken up by the next call of
    // PreparePanelPreviews.
    const Finally done([this] { _preparingPreviews = false; });
    while (!_previewsAhead.empty()) {
        // Copied and removed before the wait below, since the queue may grow while this coroutine
        // is suspended. What stands in the queue is therefore work not yet begun.
        const QString id = _previewsAhead.front();
        _previewsAhead.pop_front();
        if (const Ref<AssetMetaDescriptor> descriptor = _assets->GetAsset(id)) {
            co_await PreparePanelPreview(descriptor);
        }
    }
}

// Standard exceptions end here, so one picture that fails does not stop the loop from reaching the
// ids behind it. The loaded result is not used; the call matters for what it leaves decoded. Types
// that match neither branch load nothing.
Task<> ContentPreviewService::PreparePanelPreview(Ref<AssetMetaDescriptor> descriptor) {
    // Only what the panel itself would decode for its preview, and at the same size, so that it finds the pixels kept.
    try {
        if (descriptor->IsAnimated) {
            co_await _resourceService->LoadPreviewTemplateAsync(descriptor->ResourcePath(), PANEL_PREVIEW_PIXELS);
        } else if (descriptor->Type == AssetType::BACKGROUND) {
            co_await _resourceService->LoadPreviewAsync(descriptor->ResourcePath(), PANEL_PREVIEW_PIXELS);
        }
    } catch (const std::exception& failure) {
        // The panel that shows it tells the author; ahead of it, a missing picture is no news.
        LOG->Info("no preview decoded ahead for " + descriptor->Id, failure);
    }
}

void ContentPreviewService::GetEmptyContent(Action<Ref<SceneObject>> callback) {
    SendEmptyContent(std::move(callback));
}

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle by the time the template has arrived.
Task<> ContentPreviewService::SendEmptyContent(Action<Ref<SceneObject>> callback) {
    const Ref<ObjectTemplate> frame = co_await _resourceService->LoadTemplateAsync(IMAGE_TEMPLATE);
    callback(frame->Instantiate());
}

// A video background is first asked for a sprite of its own. When that gives none, and for every
// other type, the sprite is loaded from the descriptor's path.
Task<Ref<SceneObject>> ContentPreviewService::PrepareBackground(Ref<AssetMetaDescriptor> descriptor) {
    Ref<Sprite> sprite;
    if (descriptor->Type == AssetType::VIDBACK) {
        sprite = co_await BackgroundUtils::TryGetSpriteFromVideoBackground(descriptor);
    }
    if (!sprite) {
        sprite = co_await _resourceService->LoadSpriteAsync(descriptor->ResourcePath());
    }
    // Created only after the sprite is there, so a load that throws leaves no empty preview object
    // behind.
    const Ref<AssetBackgroundPreview> preview =
        co_await _uiService->CreateAsync<AssetBackgroundPreview>(Owner(), descriptor->Id);
    preview->SetStaticBackground(sprite);
    co_return preview->Owner();
}

// The Task turns into a Promise on return, for callers that need that type.
Promise<Ref<SceneObject>> ContentPreviewService::PrepareBackgroundAsPromise(Ref<AssetMetaDescriptor> descriptor) {
    return PrepareBackground(std::move(descriptor));
}

Task<Ref<SceneObject>> ContentPreviewService::PrepareAnimBackground(Ref<AssetMetaDescriptor> descriptor) {
    const Ref<ObjectTemplate> animated = co_await _resourceService->LoadTemplateAsync(descriptor->ResourcePath());
    const Ref<SceneObject> copy = animated->Instantiate();
    const Ref<AssetBackgroundPreview> preview =
        co_await _uiService->CreateAsync<AssetBackgroundPreview>(Owner(), descriptor->Id);
    preview->SetUniBackground(copy, descriptor->Type);
    co_return preview->Owner();
}

Task<Ref<SceneObject>> ContentPreviewService::LoadAssetContent(Ref<AssetMetaDescriptor> descriptor) {
    return LoadContent(std::move(descriptor), 0);
}

Task<Ref<SceneObject>> ContentPreviewService::LoadPanelPreviewContent(Ref<AssetMetaDescriptor> descriptor) {
    return LoadContent(std::move(descriptor), PANEL_PREVIEW_PIXELS);
}

// A previewSide of 0 means full size, as LoadAssetContent passes it; above 0 the preview variants
// of the same loads are used. The frame is copied only inside the two Prepare helpers, after every
// load has finished, so a failed load leaves no half-built object.
Task<Ref<SceneObject>> ContentPreviewService::LoadContent(Ref<AssetMetaDescriptor> descriptor, int previewSide) {
    const Ref<ObjectTemplate> frame = co_await _resourceService->LoadTemplateAsync(IMAGE_TEMPLATE);
    Ref<SceneObject> copy;
    const QString path = descriptor->ResourcePath();
    if (descriptor->IsAnimated) {
        const Ref<ObjectTemplate> animated =
            previewSide > 0 ? co_await _resourceService->LoadPreviewTemplateAsync(path, previewSide)
                            : co_await _resourceService->LoadTemplateAsync(path);
        copy = PrepareTemplateObj(*frame, *animated);
    } else {
        copy = PrepareImageObj(*frame, previewSide > 0 ? co_await _resourceService->LoadPreviewAsync(path, previewSide)
                                                       : co_await _resourceService->LoadSpriteAsync(path));
    }
    UpdateAssetInfo(copy, descriptor->Type, descriptor->Id);
    co_return copy;
}

// Works on a fresh copy of the frame, so the loaded template stays as it was for the next preview.
// The animated object is created directly under the frame's animation container and then fitted to
// that parent.
Ref<SceneObject> ContentPreviewService::PrepareTemplateObj(const ObjectTemplate& frame,
                                                           const ObjectTemplate& animated) {
    const Ref<SceneObject> copy = frame.Instantiate();
    BackgroundUtils::AttachToParent(animated.Instantiate(copy->FindDescendant(BackgroundUtils::ANIM_CONTAINER_NAME)));
    return copy;
}

Ref<SceneObject> ContentPreviewService::PrepareImageObj(const ObjectTemplate& frame, const Ref<Sprite>& sprite) {
    const Ref<SceneObject> copy = frame.Instantiate();
    // A frame without the static container is returned without its picture; that is not treated as
    // an error.
    if (const Ref<SceneObject> image = copy->FindDescendant(BackgroundUtils::STATIC_CONTAINER_NAME)) {
        image->GetComponent<Image>()->SetSprite(sprite);
    }
    return copy;
}

void ContentPreviewService::UpdateAssetInfo(const Ref<SceneObject>& copy, AssetType type, const QString& id) {
    // Only news banners carry a caption: their pictures look alike.
    if (type != AssetType::GAMENEWS) {
        return;
    }
    if (const Ref<SceneObject> caption = copy->FindDescendant("NameText")) {
        caption->GetComponent<UILabel>()->RenderText(id);
    }
}

// All asset loaders share one return type, so a clip, which has nothing to show, travels on an
// AudioContent component of an otherwise bare object. Whoever receives it reads the clip from
// there.
Task<Ref<SceneObject>> ContentPreviewService::LoadAudioContent(Ref<AssetMetaDescriptor> descriptor) {
    const Ref<AudioClip> clip = co_await _resourceService->LoadResourceAsync<AudioClip>(descriptor->ResourcePath());
    const Ref<SceneObject> object = SceneObject::Create(descriptor->Id);
    object->AddComponent<AudioContent>()->AudioClip = clip;
    co_return object;
}

Task<Ref<SceneObject>> ContentPreviewService::LoadHairContent(Ref<Character> character, Ref<AppearancePreset> preset) {
    return LoadAppearance(std::move(character), std::move(preset));
}

Task<Ref<SceneObject>> ContentPreviewService::LoadHeadContent(Ref<Character> character, Ref<AppearancePreset> preset) {
    return LoadAppearance(std::move(character), std::move(preset));
}

// Hair, heads and whole appearances all end here. For a custom character the preset plays no part
// in the build; a chosen appearance of such a character goes through LoadCustomContent instead.
Task<Ref<SceneObject>> ContentPreviewService::LoadAppearance(Ref<Character> character, Ref<AppearancePreset> preset) {
    const Ref<CharacterView> view =
        character->IsCustom()
            ? co_await _customCharacterViewService->Build(character, ViewEmotionType::NEUTRAL, QString(), true)
            : co_await _characterViewService->Build(BuildInfo(character, AppearancePresets{preset}));
    co_return Scaled(view, CHARACTER_SCALE);
}

Task<Ref<SceneObject>> ContentPreviewService::LoadClothesContent(Ref<Character> character, Ref<ClothesPreset> preset) {
    const Ref<CharacterView> view =
        character->IsCustom()
            ? co_await _customCharacterViewService->Build(character, ViewEmotionType::NEUTRAL, QString(), true)
            : co_await _characterViewService->Build(BuildInfo(character, ClothesPresets{preset}));
    const Ref<SceneObject> object = Scaled(view, CLOTHES_SCALE);
    // Clothes previews are also moved by 55 along y, which the appearance previews are not.
    object->SetAnchoredPosition({0, CLOTHES_Y});
    co_return object;
}

Task<Ref<SceneObject>> ContentPreviewService::LoadCustomContent(Ref<Character> character, QString appearanceName) {
    const Ref<CharacterView> view =
        co_await _customCharacterViewService->Build(character, ViewEmotionType::NEUTRAL, appearanceName, true);
    co_return Scaled(view, CHARACTER_SCALE);
}

// Every item of the list gets the same loader, so a caller picks how a whole type is previewed by
// passing a different member function.
std::vector<ContentViewModel> ContentPreviewService::AssetItems(AssetType type, AssetLoader loader) {
    std::vector<ContentViewModel> items;
    for (const Ref<AssetMetaDescriptor>& descriptor : _assets->GetByType(type)) {
        items.push_back(AssetItem(descriptor, loader));
    }
    return items;
}

// Id, tags, date and type are read from the descriptor now, while the loader keeps the descriptor
// itself and hands it to the member function when called.
ContentViewModel ContentPreviewService::AssetItem(const Ref<AssetMetaDescriptor>& descriptor, AssetLoader loader) {
    const Ref<ContentPreviewService> self(this);
    return {.Id = descriptor->Id,
            .ContentLoader = [self, descriptor,
                              loader] { return Promise<Ref<SceneObject>>((self.Get()->*loader)(descriptor)); },
            .Tags = descriptor->Tags,
            .Date = descriptor->Date,
            .AssetType = descriptor->Type};
}

// The flag is captured with the character, so the choice between the head and the hair loader is
// fixed for the whole list but acted on only when an item is loaded.
ContentPreview ContentPreviewService::AppearanceItems(const Ref<Character>& character, const AppearancePresets& presets,
                                                      bool asHead) {
    const Ref<ContentPreviewService> self(this);
    return PresetItems(presets, [self, character, asHead](const Ref<AppearancePreset>& preset) {
        return Promise<Ref<SceneObject>>(asHead ? self->LoadHeadContent(character, preset)
                                                : self->LoadHairContent(character, preset));
    });
}

} // namespace Taleon::Editor
