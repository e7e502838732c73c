/*
 * Feeds a choice's options to a carousel controller and builds a preview page for each one it asks
 * for. Init stores the choice and creates the controller, so that the owner can subscribe to its
 * events; Start then sizes the strip and sets the carousel going. The background pages are told
 * which option is centred, and the scenery behind is hidden for as long as the strip lives if an
 * option is a video.
 */
#include "game/story/choices/visual/CarouselScrollPanel.h"

#include "core/logging/LoggerFactory.h"
#include "engine/model/ChoiceModel.h"
#include "game/story/background/BackgroundPanel.h"
#include "game/story/choices/visual/ScrollItemPanels.h"
#include "game/story/scene/StoryView.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/Scene.h"
#include "ui/Controller.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("CarouselScrollPanel");

constexpr float DELAY_TIME = 0.3F;
constexpr float FADE_TIME = 0.25F;

} // namespace

void CarouselScrollPanel::Describe(Describer<CarouselScrollPanel>& d) {
    d.Template("UI/Panel/Stage/Choice/pfCarouselScrollPanel@embededsync");
    d.Inject(&CarouselScrollPanel::_uiService);
    d.Bind("ScrollBannersContainer", &CarouselScrollPanel::_scrollBannersContainer);
    d.Created(&CarouselScrollPanel::Init);
}

void CarouselScrollPanel::Init(const Ref<StoryView>& storyView, Ref<ChoiceModel> choice, bool preview,
                               Ref<SceneObject> dots) {
    _storyView = storyView;
    _choice = std::move(choice);
    _toolbarDots = std::move(dots);
    _bannerController = Owner()->AddComponent<CarouselStoryController>();
    // No option is centred while the strip moves, so videos pause until the scroll completes.
    _bannerController->OnScrollStart.Subscribe(this, [this] { SetCentred(nullptr); });
    _bannerController->OnScrollComplete.Subscribe(this, [this](int index) { SetCentred(_choice->Options[index]); });
    if (preview) {
        _bannerController->SwitchOffSwipe();
    }
}

std::vector<Ref<ChoiceOptionModel>> CarouselScrollPanel::GetDataProvider() {
    return _choice->Options;
}

// The centre is copied in world space, so the strip and the scenery need no common parent.
void CarouselScrollPanel::FitToScenery() const {
    const Ref<SceneObject> scenery = _storyView->BackgroundPanel()->Owner();
    _scrollBannersContainer->SetSize(scenery->Size());
    _scrollBannersContainer->SetWorldPosition(scenery->WorldRect().Center());
}

// The scenery itself is fitted at the end of the frame of the resize.
Task<> CarouselScrollPanel::FitAfterResize() {
    // During the first wait the scenery may be fitted before or after this resumes; the second
    // wait puts the fit a frame later in either case.
    co_await EndOfFrame(DestroyToken());
    co_await EndOfFrame(DestroyToken());
    // The story view is held weakly and may have gone during the waits.
    if (_storyView) {
        FitToScenery();
        _bannerController->Realign();
    }
}

void CarouselScrollPanel::Start() {
    // Comes before the controller's Init, so that the carousel starts with the strip at its final
    // size.
    FitToScenery();
    Screen::Resized().Subscribe(this, &CarouselScrollPanel::FitAfterResize);
    _bannerController->Init(*this,
                            Bind(this,
                                 [this](Ref<ChoiceOptionModel> option, Action<Ref<SceneObject>> onCreated) {
                                     // Nobody awaits the page, so CreatePage has to log its own
                                     // failures.
                                     CreatePage(std::move(option), std::move(onCreated)).Forget();
                                 }),
                            false, _storyView->ActorScale());
    // There has been no scroll to report the first option, and front() needs a list with at least
    // one.
    SetCentred(_choice->Options.front());
    Tweens::Fade(_scrollBannersContainer, 1, FADE_TIME).SetDelay(DELAY_TIME);

    // Only one video is decoded at a time.
    _hidesBackground = std::ranges::any_of(
        _choice->Options, [this](const auto& option) { return _storyView->IsVideoBackground(option->Text); });
    if (_hidesBackground) {
        _storyView->BackgroundPanel()->Hide();
    }
}

void CarouselScrollPanel::OnDestroy() {
    // Shows the scenery again only if this strip hid it, and only if the view and its panel still
    // exist.
    if (_hidesBackground && _storyView && _storyView->BackgroundPanel()) {
        _storyView->BackgroundPanel()->Show();
    }
}

Task<> CarouselScrollPanel::CreatePage(Ref<ChoiceOptionModel> option, Action<Ref<SceneObject>> onCreated) {
    try {
        if (_choice->Type == ChoiceType::BACKGROUND) {
            const auto page = co_await _uiService->CreateAsync<BackgroundScrollItemPanel>(_scrollBannersContainer);
            // The page is handed over before its content loads, so the carousel can place it
            // without waiting for a picture or a video.
            onCreated(page->Owner());
            co_await page->Show(option, _storyView.Lock());
        } else {
            const auto page = co_await _uiService->CreateAsync<ClothesScrollItemPanel>(_scrollBannersContainer);
            onCreated(page->Owner());
            co_await page->Show(option);
        }
    } catch (const OperationCanceledException&) {
        // Cancelling is no failure of the preview, so it passes on without a log entry.
        throw;
    } catch (const Exception& failure) {
        if (!IsDestroyed()) {
            LOG->Error("The preview of '" + option->Text + "' cannot be shown", failure);
        }
    }
}

// Only background pages are looked up; clothes pages have nothing to play or pause.
void CarouselScrollPanel::SetCentred(const Ref<ChoiceOptionModel>& option) const {
    for (const auto& page : _scrollBannersContainer->GetComponentsInChildren<BackgroundScrollItemPanel>()) {
        page->SetCentred(option);
    }
}

} // namespace Taleon
