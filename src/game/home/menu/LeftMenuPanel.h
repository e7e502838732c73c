#pragma once

#include "ui/Controller.h"

namespace Taleon {

class GameConfig;
class MainMenuService;
class PlayerService;

/// The side menu with its fog and the button that opens it. Its entries open the right panels; it ignores taps while
/// it slides and while one of those is open.
class LeftMenuPanel final : public Component {
public:
    static void Describe(Describer<LeftMenuPanel>& d);
    void Init();

private:
    bool IsLockedClick() const { return _isLockedClick || _isOpenedRightPanel; }
    Task<> OnOpenButtonClick();
    Task<> OnCloseButtonClick();
    void ShowOpened(bool opened);
    Task<> Slide(QString fogTrigger, float position);
    void OnCopyPIDClick();
    void OnPrivacyPolicyClick();
    void OnRulesClick();
    template <class Panel>
    void OpenRightPanel();

    Ref<PlayerService> _playerService;
    Ref<DialogManager> _dialogs;
    Ref<GameConfig> _config;
    Ref<MainMenuService> _mainMenu;

    Ref<SceneObject> _drawer;
    Ref<Animator> _fogAnimator;
    Ref<SceneObject> _openButton;
    Ref<SceneObject> _closeButton;
    Ref<SceneObject> _menuButtonTop;
    Ref<UILabel> _pidValue;
    Ref<UILabel> _versionValue;
    Ref<SceneObject> _privacyPolicyLink;
    Ref<SceneObject> _rulesLink;

    bool _isOpenedRightPanel = false;
    bool _isLockedClick = false;
};

} // namespace Taleon
