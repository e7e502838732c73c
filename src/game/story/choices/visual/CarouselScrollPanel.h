#pragma once

#include "ui/binding/Describer.h"
#include "ui/carousel/UICarouselController.h"

namespace Taleon {

class StoryView;
struct ChoiceModel;
struct ChoiceOptionModel;

using CarouselStoryController = UICarouselController<Ref<ChoiceOptionModel>>;

/// The strip of previews of a carousel choice. It covers the scenery, and builds each page as it comes near.
class CarouselScrollPanel final : public Component, public ICarouselUIComponent<Ref<ChoiceOptionModel>> {
public:
    static void Describe(Describer<CarouselScrollPanel>& d);
    /// `dots` is the row that shows the position.
    void Init(const Ref<StoryView>& storyView, Ref<ChoiceModel> choice, bool preview, Ref<SceneObject> dots);

    const Ref<CarouselStoryController>& BannerController() const { return _bannerController; }

    Ref<SceneObject> GetContentContainer() override { return _scrollBannersContainer; }
    Ref<SceneObject> GetSelectorsContainer() override { return _toolbarDots; }
    std::vector<Ref<ChoiceOptionModel>> GetDataProvider() override;

private:
    void Start() override;
    void OnDestroy() override;
    Task<> CreatePage(Ref<ChoiceOptionModel> option, Action<Ref<SceneObject>> onCreated);
    void SetCentred(const Ref<ChoiceOptionModel>& option) const;
    /// Covers the scenery, which the window's size decides.
    void FitToScenery() const;
    Task<> FitAfterResize();

    Ref<UIService> _uiService;
    Ref<SceneObject> _scrollBannersContainer;
    Ref<SceneObject> _toolbarDots;
    Ref<CarouselStoryController> _bannerController;
    Ref<ChoiceModel> _choice;
    WeakRef<StoryView> _storyView;
    bool _hidesBackground = false;
};

} // namespace Taleon
