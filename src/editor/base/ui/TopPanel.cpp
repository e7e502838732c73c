/*
 * Fills the bar and sends its clicks on. The description ties the template's named objects to
 * fields and handlers, then `Init` sets the title and chooses which groups of buttons show. A
 * click takes one of two ways: the panel handles it itself through the router, the dialogs or the
 * user service, or `Forward` hands it to a callback that the screen has set. `Init` reads the
 * current user, so somebody must be signed in before a panel is made.
 */
#include "editor/base/ui/TopPanel.h"

#include "core/events/MessageBus.h"
#include "core/events/TranslationGptProcessEvent.h"
#include "editor/base/ITranslationGpt.h"
#include "editor/base/navigation/IEditorRouter.h"
#include "editor/base/ui/DropPanel.h"
#include "editor/base/ui/ProfileDialog.h"
#include "editor/base/users/UserService.h"

namespace Taleon::Editor {
namespace {

// An empty callback is skipped, so a screen may pass none for the back button.
void Invoke(const Action<>& callback) {
    if (callback) {
        callback();
    }
}

} // namespace

// `SetShown` looks these names up below the panel, so they have to match the template's object
// names. A name that is not found is skipped silently, and its button then stays as the template
// made it.
const QStringList TopPanel::ADMIN_BUTTONS{
    "NotificationButton",        "IncreaseRewardButton", "PromoButton",      "GameNewsButton", "BookOfferButton",
    "SuggestTranslationsButton", "RatingsButton",        "RemoveItemButton", "GdprButton",     "FortuneWardrobeButton"};
const QStringList TopPanel::CONTENT_BUTTONS{"BackgroundButton", "MusicButton",    "AmbientButton", "SoundButton",
                                            "ItemsButton",      "LanguageButton", "BundlesButton"};

void TopPanel::Describe(Describer<TopPanel>& d) {
    d.Template("UI/pfTopPanel.prefab@main");
    d.Inject(&TopPanel::_userService, &TopPanel::_router, &TopPanel::_dialogManager, &TopPanel::_translationGpt,
             &TopPanel::_gptProcesses);
    d.Bind("BookTitleText", &TopPanel::_bookTitleText);
    d.Bind("BackButton", &TopPanel::_backButton);
    d.Bind("NameText", &TopPanel::_login);
    d.Bind("GptButton", &TopPanel::_gptButton);
    d.Bind("GptButtonImage", &TopPanel::_gptButtonIcon);
    d.Bind("LoginPanel", &TopPanel::_loginPanel);
    d.OnClick("BackButton", &TopPanel::OnBackClick);
    d.OnClick("LogoutButton", &TopPanel::OnLogoutClick);
    d.OnClick("ProfileButton", &TopPanel::OnProfileClick);
    d.OnClick("GptButton", &TopPanel::OnGptClick);
    d.OnClick("BundlesButton", &TopPanel::OnBundlesClick);
    // `Forward` reads the callback at the moment of the click, so a screen may set or replace it
    // after the panel is made. Some buttons and callbacks are named differently, such as
    // "IncreaseRewardButton" and `OnIncreaseShopItem`.
    d.OnClick("BackgroundButton", &TopPanel::Forward<&TopPanel::OnBackground>);
    d.OnClick("MusicButton", &TopPanel::Forward<&TopPanel::OnMusic>);
    d.OnClick("AmbientButton", &TopPanel::Forward<&TopPanel::OnAmbient>);
    d.OnClick("SoundButton", &TopPanel::Forward<&TopPanel::OnSound>);
    d.OnClick("ItemsButton", &TopPanel::Forward<&TopPanel::OnItem>);
    d.OnClick("NotificationButton", &TopPanel::Forward<&TopPanel::OnNotification>);
    d.OnClick("IncreaseRewardButton", &TopPanel::Forward<&TopPanel::OnIncreaseShopItem>);
    d.OnClick("LanguageButton", &TopPanel::Forward<&TopPanel::OnLanguage>);
    d.OnClick("PromoButton", &TopPanel::Forward<&TopPanel::OnPromo>);
    d.OnClick("GameNewsButton", &TopPanel::Forward<&TopPanel::OnGameNews>);
    d.OnClick("BookOfferButton", &TopPanel::Forward<&TopPanel::OnBookOffer>);
    d.OnClick("SuggestTranslationsButton", &TopPanel::Forward<&TopPanel::OnSuggestTranslations>);
    d.OnClick("RatingsButton", &TopPanel::Forward<&TopPanel::OnRatings>);
    d.OnClick("RemoveItemButton", &TopPanel::Forward<&TopPanel::OnRemoveItem>);
    d.OnClick("GdprButton", &TopPanel::Forward<&TopPanel::OnGdpr>);
    d.OnClick("FortuneWardrobeButton", &TopPanel::Forward<&TopPanel::OnFortuneWardrobe>);
    d.Created(&TopPanel::Init);
}

// `showTitle` chooses between two layouts: true shows the title and the back button and hides both
// button groups, false does the reverse. The title is rendered in either case, so `TitleText` does
// not depend on the layout.
void TopPanel::Init(const QString& title, Action<> back, bool showTitle) {
    _callback = std::move(back);
    _bookTitleText->RenderText(title);
    _bookTitleText->Owner()->SetActive(showTitle);
    _backButton->SetActive(showTitle);
    SetShown(CONTENT_BUTTONS, !showTitle);
    const UserRole role = _userService->Current().Role;
    // The roles are named one by one because their order does not fit here: `REVIEWER` (1) ranks
    // above `CM` (2), so a comparison by rank would show a reviewer these tools too.
    SetShown(ADMIN_BUTTONS, !showTitle && (role == UserRole::ADMIN || role == UserRole::CM));
    // The button is only ever switched on here; on a platform without support it stays as the
    // template has it.
    if (_translationGpt->IsSupportPlatform()) {
        _gptButton->SetActive(true);
    }
    ListenToMachineTranslation();
    const User& user = _userService->Current();
    _login->RenderText(user.FirstName + ' ' + user.LastName);
}

void TopPanel::SetShown(const QStringList& buttons, bool shown) {
    for (const QString& name : buttons) {
        if (const Ref<SceneObject> button = Owner()->FindDescendant(name)) {
            button->SetActive(shown);
        }
    }
}

void TopPanel::ListenToMachineTranslation() {
    // The icon plays the state named as the topic; the subscriptions end with the panel.
    for (const char* topic : {TranslationGptProcessEvent::ADD, TranslationGptProcessEvent::SHOWED}) {
        // The topic is captured by value, since the handler runs long after the loop variable is
        // gone.
        _gptProcesses->Subscribe(topic, this, [this, topic] { _gptButtonIcon->Play(topic); });
    }
}

QString TopPanel::TitleText() const {
    return _bookTitleText->Text();
}

void TopPanel::SetTitleText(const QString& title) {
    _bookTitleText->RenderText(title);
}

void TopPanel::UpdateHierarchy() {
    Owner()->SetAsLastSibling();
}

void TopPanel::OnBackClick() {
    Invoke(_callback);
}

// The session is cleared before the login screen opens; from then on `UserService::Current` throws
// until the next login.
void TopPanel::OnLogoutClick() {
    _userService->Logout();
    _router->OpenLogin();
}

// The profile button belongs to the login drop-down, which is closed so that it does not stay open
// along with the dialog.
void TopPanel::OnProfileClick() {
    _dialogManager->ShowModal<ProfileDialog>();
    _loginPanel->Close();
}

void TopPanel::OnGptClick() {
    _router->OpenMachineTranslation();
}

void TopPanel::OnBundlesClick() {
    _router->OpenBundleList();
}

} // namespace Taleon::Editor
