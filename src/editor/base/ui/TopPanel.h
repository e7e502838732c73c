#pragma once

#include "ui/Controller.h"

namespace Taleon {
struct TranslationGptProcessEvent;
template <class Message>
class Subscriber;
} // namespace Taleon

namespace Taleon::Editor {

class DropPanel;
class IEditorRouter;
class ITranslationGpt;
class UserService;

/// The bar on top of the editor's screens: on the book list the content browsers and, for administrators and content
/// managers, the administrative tools; elsewhere a title and a back button; always the user's name with a menu for the
/// profile and the logout. Buttons whose callback is not set do nothing.
class TopPanel final : public Component {
public:
    static void Describe(Describer<TopPanel>& d);
    void Init(const QString& title, Action<> back, bool showTitle);

    QString TitleText() const;
    void SetTitleText(const QString& title);
    /// Draws the panel above everything else of its screen.
    void UpdateHierarchy();

    Action<> OnBackground, OnMusic, OnAmbient, OnSound, OnItem, OnNotification, OnLanguage, OnIncreaseShopItem, OnPromo,
        OnGdpr, OnGameNews, OnBookOffer, OnSuggestTranslations, OnRatings, OnRemoveItem, OnFortuneWardrobe;

    /// The ten buttons of the administrative tools, by name.
    static const QStringList ADMIN_BUTTONS;
    /// The buttons of the content browsers, by name.
    static const QStringList CONTENT_BUTTONS;

private:
    void OnBackClick();
    void OnLogoutClick();
    void OnProfileClick();
    void OnGptClick();
    void OnBundlesClick();
    void SetShown(const QStringList& buttons, bool shown);
    void ListenToMachineTranslation();
    /// A button that only hands its click to the screen.
    template <Action<> TopPanel::* Callback>
    void Forward() {
        if (const Action<>& callback = this->*Callback) {
            callback();
        }
    }

    Ref<UserService> _userService;
    Ref<IEditorRouter> _router;
    IoCProvider<DialogManager> _dialogManager;
    Ref<ITranslationGpt> _translationGpt;
    Ref<Subscriber<TranslationGptProcessEvent>> _gptProcesses;
    Ref<Animator> _gptButtonIcon;
    Ref<UILabel> _bookTitleText;
    Ref<SceneObject> _backButton;
    Ref<UILabel> _login;
    Ref<SceneObject> _gptButton;
    Ref<DropPanel> _loginPanel;
    Action<> _callback;
};

} // namespace Taleon::Editor
