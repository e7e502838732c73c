/*
 * Declares a panel that gets its request once, through Init, and keeps it because later clicks
 * still need it for the answer bar.
 */
#pragma once

#include "game/story/choices/visual/VisualAnswerBar.h"
#include "platform/animation/Tween.h"

namespace Taleon {

class PentaPanel;
class UILabel;
class UIService;

/// A choice between items: the reader selects one of the framed pictures, and confirms. It neither charges nor closes.
class PentaChoicePanel final : public Component {
public:
    // An owner needs both events, since an answer with a pass comes only through the second.
    // Neither is preceded by a check that the option can be afforded.
    Event<Ref<ChoiceOptionModel>> OnCloseVisualChoice;
    Event<ChoicePassOptionModel> OnCloseVisualChoicePass;

    static void Describe(Describer<PentaChoicePanel>& d);
    void Init(VisualChoiceRequest request);

private:
    Task<> ShowChoices();
    Task<> AddOption(Ref<ChoiceOptionModel> option, float scale);
    void OnChoiceClick(const Ref<SceneObject>& choice, const Ref<ChoiceOptionModel>& option);

    Ref<UIService> _uiService;
    Ref<SceneObject> _diamondsButton;
    Ref<SceneObject> _startedFog;
    Ref<SceneObject> _visualChoiceFog;
    Ref<SceneObject> _choiceContainer;
    Ref<SceneObject> _selectContainer;
    Ref<SceneObject> _confirmContainer;
    Ref<SceneObject> _selectText;
    Ref<UILabel> _questionText;
    Ref<VisualAnswerBar> _answerBar;

    VisualChoiceRequest _request;
    // Filled by AddOption as the frames are created, and read when all have loaded.
    std::vector<Ref<PentaPanel>> _pentaPanels;
    // Null until the first click, which is how that click is told from later ones.
    Ref<SceneObject> _selected;
};

} // namespace Taleon
