#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Taleon {

class AdService;
class BookService;
class DialogManager;
class GameConfig;
class GeoIpService;
class PlayerService;
class StoryController;
class StoryEngine;
struct StoryParams;
struct UrlGroupDescriptor;

/// The ads that a script asks for in the middle of a chapter. None of them ever holds the chapter up for good.
class InStoryAds final : public Component {
public:
    InStoryAds(const Ref<StoryController>& storyController, Ref<StoryParams> storyParams, Ref<StoryEngine> engine);
    static void Describe(Injections<InStoryAds>& d);

    /// Without an ad the story goes on at once. After one comes the offer to hide ads, and then the reader's tap.
    Task<> ShowAd();
    /// Whether `ShowAd` would show one now: never in the editor's play.
    bool CanShowAd() const;
    /// Opens one of the category's links, if it is meant for this reader, and goes on.
    void ShowExternalAd(bool newbe, const QString& category);
    /// A full-screen ad for the chapter being played, told why it is shown. A failure only hides the ad's loader:
    /// the chapter goes on either way.
    static Task<> ShowChapterInterstitial(const char* reason, Ref<StoryParams> story, Ref<AdService> adService,
                                          Ref<BookService> bookService, CancellationToken token);

private:
    void Awake() override;
    Task<> ShowAdVideo();
    void OnAdvClose();
    void OnShowShop();
    bool CanShowExternalAd(const UrlGroupDescriptor& group, bool newbe) const;

    Ref<AdService> _adService;
    Ref<GameConfig> _gameConfig;
    Ref<PlayerService> _playerService;
    Ref<BookService> _bookService;
    Ref<GeoIpService> _geoIpService;
    IoCProvider<DialogManager> _dialogManager;

    WeakRef<StoryController> _storyController;
    Ref<StoryParams> _storyParams;
    Ref<StoryEngine> _engine;
};

} // namespace Taleon
