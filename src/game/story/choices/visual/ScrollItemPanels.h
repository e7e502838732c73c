#pragma once

#include "platform/async/Task.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class AssetDescriptorAccess;
class AssetManager;
class Sprite;
class StoryContext;
class StoryView;
class UIService;
class VideoPlayer;
class VideoPreviewerService;
struct CharacterBuildView;
struct ChoiceOptionModel;
struct MetaBackground;

/// A page of the carousel: a character as an option would dress or style them.
class ClothesScrollItemPanel final : public Component {
public:
    static void Describe(Describer<ClothesScrollItemPanel>& d);
    Task<> Show(Ref<ChoiceOptionModel> option);

private:
    CharacterBuildView LookOf(const ChoiceOptionModel& option) const;

    Ref<StoryContext> _storyContext;
    Ref<SceneObject> _bannerImage;
};

/// A page of the carousel: a still, animated or video background at an option's pan.
class BackgroundScrollItemPanel final : public Component {
public:
    static void Describe(Describer<BackgroundScrollItemPanel>& d);
    Task<> Show(Ref<ChoiceOptionModel> option, Ref<StoryView> storyView);
    /// A video plays only while the carousel rests on this option. Null while it moves.
    void SetCentred(const Ref<ChoiceOptionModel>& option);

private:
    void LateUpdate() override;
    Task<> ShowStill(Ref<Sprite> still);
    Task<> ShowAnimated(QString name);
    Task<> ShowVideo(Ref<MetaBackground> video);

    Ref<StoryContext> _storyContext;
    Ref<UIService> _uiService;
    Ref<AssetManager> _assetManager;
    Ref<AssetDescriptorAccess> _assetDescriptors;
    Ref<VideoPreviewerService> _videoPreviewerService;
    Ref<ChoiceOptionModel> _option;
    Ref<SceneObject> _content;
    Ref<VideoPlayer> _player;
    bool _isCentred = false;
};

} // namespace Taleon
