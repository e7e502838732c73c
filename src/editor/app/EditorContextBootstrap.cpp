/*
 * Builds the editor's service container as soon as its component wakes, then removes itself. The
 * container is a component of the same object, so it stays there after this one has gone.
 * `EditorApplication` adds this component first and injects its own fields soon after, which works
 * only if the modules below have been registered by then. All the bindings come from one ordered
 * list, in which the game's, the engine's and the editor's modules are mixed.
 */
#include "editor/app/EditorContextBootstrap.h"

#include "core/events/EventBusModule.h"
#include "core/ioc/AppContext.h"
#include "core/services/AdTrackingModule.h"
#include "core/services/InAppWebBrowserService.h"
#include "editor/admin/bookoffers/WebBookOfferService.h"
#include "editor/admin/promo/PromoService.h"
#include "editor/admin/ratings/BookRatingService.h"
#include "editor/admin/usermanagement/UserManagementService.h"
#include "editor/app/AppModule.h"
#include "editor/base/ITranslationGpt.h"
#include "editor/base/users/UserModule.h"
#include "editor/chapter/ChapterTestVariablesModule.h"
#include "editor/characters/module/CharactersModule.h"
#include "editor/characters/png/ExportPngService.h"
#include "editor/library/BookModule.h"
#include "editor/liveops/fdx/FdxExportService.h"
#include "editor/liveops/news/WebNewsService.h"
#include "editor/liveops/notifications/NotificationService.h"
#include "editor/liveops/wheel/FortuneWardrobeService.h"
#include "editor/panels/InstructionPanelsModule.h"
#include "editor/script/ChapterEditorModule.h"
#include "editor/script/service/validate/CallValidators.h"
#include "editor/translation/TranslationModule.h"
#include "editor/translation/XliffModule.h"
#include "editor/translation/suggest/SuggestService.h"
#include "editor/translation/suggest/TextDiffService.h"
#include "engine/characters/CharacterModule.h"
#include "game/accounts/AccountModule.h"
#include "game/accounts/auth/AuthModule.h"
#include "game/accounts/language/LanguageModule.h"
#include "game/accounts/rate/RateService.h"
#include "game/accounts/referral/ReferralModule.h"
#include "game/ads/AdModule.h"
#include "game/analytics/AnalyticsModule.h"
#include "game/analytics/metrics/MonitoringModule.h"
#include "game/app/admin/AdminModule.h"
#include "game/base/abtest/AbTestService.h"
#include "game/base/geoip/GeoIpService.h"
#include "game/base/vibration/VibratorService.h"
#include "game/catalog/BookCatalogModule.h"
#include "game/home/ProfileModule.h"
#include "game/player/PlayerModule.h"
#include "game/rewards/RewardsModule.h"
#include "game/store/StoreModule.h"
#include "game/story/ProgressModule.h"
#include "game/story/StoryModule.h"
#include "game/story/award/StoryAwardModule.h"
#include "game/story/cutscene/CutsceneModule.h"
#include "platform/scene/SceneObject.h"
#include "resources/previews/PrerendersService.h"
#include "resources/previews/VideoPreviewerService.h"
#include "ui/UiModule.h"
#include "ui/area/SafeAreaLocalService.h"

namespace Taleon::Editor {

void EditorContextBootstrap::Awake() {
    const Ref<IoCContainer> container = Owner()->AddComponent<IoCContainer>();
    // From here on `AppContext::Container()` is set, though no module is registered yet. The
    // failure handlers of `EditorApplication` test that pointer before they try to show a failed
    // request, so during `Configure` they already take that path.
    AppContext::SetContainer(container);
    Configure(*container);
    // Only this component goes. Its work is over once the container is filled, and the owner must
    // stay, since it carries both the container and `EditorApplication`.
    DestroyComponent();
}

// A module may rely on the bindings of those before it. A feature of the editor adds its one line at its place; where
// the game groups several of these modules in one, that one stands at the place of the first.
void EditorContextBootstrap::Configure(IoCContainer& container) {
    // The modules are temporaries that end with their own statement, so a binding must not refer
    // back to the module that made it.
    container.RegisterModule(EventBusModule(true));
    container.RegisterModule(AbTestModule());
    container.RegisterModule(AccountModule());
    container.RegisterModule(AdminModule());
    container.RegisterModule(AdModule());
    container.RegisterModule(AdTrackingModule());
    // Inside this namespace the name means the editor's own `AppModule`. It binds
    // `EditorApiClient`, the configurations and the routers, so the six modules above cannot count
    // on those while they are being configured.
    container.RegisterModule(AppModule());
    container.RegisterModule(AuthModule());
    // The billing library and the game's purchases, passes, offers, shop and VIP.
    container.RegisterModule(StoreModule());
    container.RegisterModule(BookCatalogModule());
    container.RegisterModule(BookModule());
    container.RegisterModule(BookRatingModule());
    container.RegisterModule(CallValidatorsModule());
    container.RegisterModule(ChapterEditorModule());
    container.RegisterModule(InstructionPanelsModule());
    container.RegisterModule(ChapterModule());
    container.RegisterModule(ChapterTestVariablesModule());
    // Two modules one letter apart: `CharacterModule` comes from the engine and `CharactersModule`
    // from the editor. Neither replaces the other.
    container.RegisterModule(CharacterModule());
    container.RegisterModule(CharactersModule());
    container.RegisterModule(CutsceneModule());
    // The daily tasks, daily gifts and the fortune wheel.
    container.RegisterModule(RewardsModule());
    container.RegisterModule(ExportPngModule());
    container.RegisterModule(FdxExportModule());
    container.RegisterModule(GeoIpModule());
    container.RegisterModule(InAppWebBrowserModule());
    // Its one singleton takes `EditorApiClient`, which `AppModule` has bound further up.
    container.RegisterModule(UserManagementModule());
    container.RegisterModule(LanguageModule());
    container.RegisterModule(MonitoringModule());
    container.RegisterModule(NotificationsModule());
    container.RegisterModule(PlayerModule());
    container.RegisterModule(ProfileModule());
    container.RegisterModule(ProgressModule());
    container.RegisterModule(PromoModule());
    container.RegisterModule(RateAppModule());
    container.RegisterModule(StoryModule());
    container.RegisterModule(UiModule());
    container.RegisterModule(UserModule());
    container.RegisterModule(WebBookOfferModule());
    container.RegisterModule(WebNewsModule());
    container.RegisterModule(XliffModule());
    container.RegisterModule(SuggestModule());
    container.RegisterModule(VibratorModule());
    container.RegisterModule(TextDiffModule());
    container.RegisterModule(SafeAreaLocalModule());
    // The game's news and the analytics.
    container.RegisterModule(AnalyticsModule());
    // The XLIFF, suggestion and text comparison modules come earlier, so they cannot rely on this
    // one's bindings while they are being configured.
    container.RegisterModule(TranslationModule());
    container.RegisterModule(FortuneWardrobeModule());
    container.RegisterModule(StoryAwardModule());
    container.RegisterModule(PrerendersModule());
    container.RegisterModule(ReferralModule());
    // A module added after this one may rely on every binding above, but none of the modules above
    // may rely on it.
    container.RegisterModule(VideoPreviewerModule());
}

} // namespace Taleon::Editor
