#pragma once

#include "core/ioc/Injection.h"
#include "editor/script/model/ContentPreview.h"
#include "engine/characters/model/Presets.h"
#include "platform/scene/Component.h"

#include <deque>

namespace Taleon {
class AssetDescriptorAccess;
class CharacterDescriptorAccess;
class CharacterViewService;
class CustomCharacterViewService;
class ObjectTemplate;
class Sprite;
class ResourceService;
class UIService;
class AssetMetaDescriptor;
struct Character;
} // namespace Taleon

namespace Taleon::Editor {

/// The editor's one source of pickable content: lists of assets and of a character's presets, whose previews are
/// built only when a tile asks. Lists load nothing; every preview is new and belongs to the caller.
class ContentPreviewService final : public Component {
public:
    static constexpr auto IMAGE_TEMPLATE = "UI/ChapterEditor/Preview/pfAssetPreview.prefab@main";

    static void Describe(Injections<ContentPreviewService>& d);

    /// Either background kind gives every background: static, animated, then video.
    ContentPreview GetAssets(AssetType type);
    ContentPreview GetBackgrounds();
    ContentPreview GetAnimBackgrounds();
    ContentPreview GetAudios(AssetType type);
    ContentPreview GetGenericAssets(AssetType type);
    ContentPreview GetHairs(const Ref<Character>& character);
    ContentPreview GetHeads(const Ref<Character>& character);
    ContentPreview GetAppearances(const Ref<Character>& character);
    ContentPreview GetAppearancesFull(const Ref<Character>& character);
    ContentPreview GetClothes(const Ref<Character>& character, ClothesPresetType clothesPresetType);
    ContentPreview GetAccessories(const Ref<Character>& character, ClothesPresetType presetType);
    ContentPreview GetCustomAppearances(const Ref<Character>& character);

    /// Null when the catalogue has no such asset.
    std::optional<ContentViewModel> GetAsset(const QString& id);
    /// ArgumentException "asset not found: <id>" when the catalogue has none.
    ContentViewModel RequireAsset(const QString& id);
    /// As GetAsset, for the preview of a panel: a picture is decoded only as large as the preview shows it.
    std::optional<ContentViewModel> GetPanelPreview(const QString& id);
    /// Whether the catalogue has a background of any kind by that id.
    bool IsBackground(const QString& id) const;
    /// Decodes the panel previews of these backgrounds, one after another off the main thread, so that a panel that
    /// comes to show one finds it decoded. One asked for lately is not decoded again; what is no picture is left alone.
    void PreparePanelPreviews(const QStringList& ids);
    /// Hands `callback` a copy of the empty asset preview; never called when the template cannot be loaded.
    void GetEmptyContent(Action<Ref<SceneObject>> callback);

    Task<Ref<SceneObject>> PrepareBackground(Ref<AssetMetaDescriptor> descriptor);
    Promise<Ref<SceneObject>> PrepareBackgroundAsPromise(Ref<AssetMetaDescriptor> descriptor);
    Task<Ref<SceneObject>> PrepareAnimBackground(Ref<AssetMetaDescriptor> descriptor);
    Task<Ref<SceneObject>> LoadAssetContent(Ref<AssetMetaDescriptor> descriptor);
    Task<Ref<SceneObject>> LoadPanelPreviewContent(Ref<AssetMetaDescriptor> descriptor);
    Task<Ref<SceneObject>> LoadAudioContent(Ref<AssetMetaDescriptor> descriptor);
    Task<Ref<SceneObject>> LoadHairContent(Ref<Character> character, Ref<AppearancePreset> preset);
    Task<Ref<SceneObject>> LoadHeadContent(Ref<Character> character, Ref<AppearancePreset> preset);
    Task<Ref<SceneObject>> LoadClothesContent(Ref<Character> character, Ref<ClothesPreset> preset);
    Task<Ref<SceneObject>> LoadCustomContent(Ref<Character> character, QString appearanceName);

private:
    using AssetLoader = Task<Ref<SceneObject>> (ContentPreviewService::*)(Ref<AssetMetaDescriptor>);

    std::vector<ContentViewModel> AssetItems(AssetType type, AssetLoader loader);
    ContentViewModel AssetItem(const Ref<AssetMetaDescriptor>& descriptor, AssetLoader loader);
    ContentPreview AppearanceItems(const Ref<Character>& character, const AppearancePresets& presets, bool asHead);
    Task<Ref<SceneObject>> LoadAppearance(Ref<Character> character, Ref<AppearancePreset> preset);
    Task<> SendEmptyContent(Action<Ref<SceneObject>> callback);
    static Ref<SceneObject> PrepareTemplateObj(const ObjectTemplate& frame, const ObjectTemplate& animated);
    static Ref<SceneObject> PrepareImageObj(const ObjectTemplate& frame, const Ref<Sprite>& sprite);
    /// With `previewSide`, a picture is decoded for a preview of that many pixels.
    Task<Ref<SceneObject>> LoadContent(Ref<AssetMetaDescriptor> descriptor, int previewSide);
    static void UpdateAssetInfo(const Ref<SceneObject>& copy, AssetType type, const QString& id);
    Task<> PrepareQueuedPreviews();
    Task<> PreparePanelPreview(Ref<AssetMetaDescriptor> descriptor);

    Ref<AssetDescriptorAccess> _assets;
    Ref<ResourceService> _resourceService;
    Ref<CharacterViewService> _characterViewService;
    Ref<CustomCharacterViewService> _customCharacterViewService;
    Ref<CharacterDescriptorAccess> _characterDescriptors;
    Ref<UIService> _uiService;
    /// The backgrounds whose previews are to be decoded ahead, and the latest asked for, newest last.
    std::deque<QString> _previewsAhead;
    std::deque<QString> _previewsAsked;
    bool _preparingPreviews = false;
};

} // namespace Taleon::Editor
