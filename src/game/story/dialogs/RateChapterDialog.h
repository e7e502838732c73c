#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// One star of a rating.
class StarPanel final : public Component {
public:
    static void Describe(Describer<StarPanel>& d);

    void Init(int index, Action<int> onClick);
    void Activate(bool active) const;

private:
    void OnClick() const { _onClick(_index); }

    Ref<SceneObject> _greyPanel;
    Ref<SceneObject> _goldPanel;
    Action<int> _onClick;
    int _index = 0;
};

/// Asks for one to five stars for a finished chapter. It answers after its closing animation, with 0 for no star.
class RateChapterDialog final : public Component {
public:
    static void Describe(Describer<RateChapterDialog>& d);

    Task<> Init(Action<int> callback);

private:
    void OnStarClick(int index);
    void OnRateClick() { _dialogManager->Hide(this); }
    void OnClosed() const { _callback(_rating); }

    Ref<UIService> _uiService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<SceneObject> _starContainer;
    std::vector<Ref<StarPanel>> _stars;
    Action<int> _callback;
    int _rating = 0;
};

} // namespace Taleon
