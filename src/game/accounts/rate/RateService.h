#pragma once

#include "core/ioc/IoCContainer.h"
#include "platform/vendors/InAppReview.h"

namespace Taleon {

class DialogManager;
class GameConfig;
class PlayerService;

/// Asks a reader who has just loved a chapter to rate the game in the store.
class RateService final : public Component {
public:
    static void Describe(Injections<RateService>& d);

    /// `rate` is the chapter's stars.
    bool CanRateApp(int rate) const;
    /// Completes when the reader has declined, or the review is over.
    Task<> ShowRateDialog();

private:
    void Start() override;
    Task<> InitReview();
    /// False when the store could not show its review card.
    Task<bool> LaunchReview();
    void OpenStorePage() const;

    Ref<PlayerService> _playerService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<GameConfig> _gameConfig;
    std::optional<InAppReview::ReviewInfo> _reviewInfo;
};

/// Binds the rating prompt.
class RateAppModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override { container.RegisterSingleton<RateService>(); }
};

} // namespace Taleon
