/*
 * Shows an answer's appearance preset on the book's hero and lets the author pick another. Init
 * prepares the shared option state, then UpdateForm fills the controls and waits for the hero,
 * whom both the preview and the picker need. A pick stores the new id, redraws the hero and writes
 * the row. The hair and head panels differ in their controls, in their content list and in whether
 * filling the form writes the row.
 */
#include "editor/panels/ui/instructions/HeroLookOptionPanels.h"

#include "core/logging/LoggerFactory.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/script/model/instructions/OptionInstructions.h"
#include "editor/script/service/CharacterPreviews.h"
#include "editor/script/service/ContentPreviewService.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/service/CustomCharacterViewService.h"
#include "engine/characters/view/CharacterView.h"
#include "ui/text/UILabel.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("HeroLookOptionPanel");
/// The hero is shown larger than in the other answers, and where the template puts it.
constexpr float HERO_SCALE = 0.7f;

} // namespace

Task<> HeroLookOptionPanel::UpdateForm() {
    FillOption();
    // The fetch may outlast the panel, so the owner is checked before the members are touched
    // again. A null hero is stored as well, and the picker then stays shut.
    const Ref<Character> hero = co_await _characterService->GetHeroByBook(_host->BookId());
    if (::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    _character = hero;
    if (_character) {
        UpdatePreview().Forget();
    }
}

Task<> HeroLookOptionPanel::UpdatePreview() {
    // The local reference keeps the same hero across the awaits below. Without a hero, or with an
    // ItemId that matches no preset of this type, the method returns early and the container keeps
    // what it showed.
    const Ref<Character> hero = _character;
    const Ref<AppearancePreset> preset = hero ? hero->FindAppearance(_presetType, _option->ItemId) : nullptr;
    if (!preset) {
        co_return;
    }
    // A custom hero is drawn whole, in its default look: the preset belongs to layered heroes.
    const Ref<CharacterView> view =
        hero->IsCustom() ? co_await BuildCustomView(hero, QString())
                         : co_await _characterPreviews->Build(BuildInfo(hero, AppearancePresets{preset}));
    // The finished view has no container yet, so when the panel or its container is gone it is
    // destroyed here instead of being left behind.
    if (::Taleon::IsDestroyed(Owner()) || !_previewContainer) {
        if (view) {
            view->Owner()->Destroy();
        }
        co_return;
    }
    PlaceCharacterPreview(_previewContainer, view, HERO_SCALE, false);
}

void HeroLookOptionPanel::OnChangeClick() {
    // Until the hero has come there is nothing to offer, and the code page keeps the keyboard.
    if (!_character) {
        LOG->Warn("the picker waits for the book's hero");
        return;
    }
    OpenContentPicker(
        _titleKey, [this] { return ContentItems(); },
        Action<ContentViewModel>(Bind(this, &HeroLookOptionPanel::OnContentChange)));
}

void HeroLookOptionPanel::OnContentChange(const ContentViewModel& item) {
    // ItemId changes first because UpdatePreview finds the preset through it. WriteLine does not
    // depend on _inited, so a pick reaches the row in either state.
    _option->ItemId = item.Id;
    _previewText->RenderText(item.Id);
    UpdatePreview().Forget();
    WriteLine();
}

void HairOptionInstructionPanel::Describe(Describer<HairOptionInstructionPanel>& d) {
    using Self = HairOptionInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfAnswerHair.prefab@main");
    DescribeOptionControls(d, {.Once = true, .Price = true});
    d.Bind("PreviewContainer", &Self::_previewContainer);
    d.OnClick("ChangeButton", &Self::OnChangeClick);
    d.Created(&Self::Init);
}

void HairOptionInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                      IPanelHost::WriteLine callback) {
    InitOption(instruction.As<HairOptionInstruction>(), std::move(host), std::move(callback),
               {.Once = true, .Price = true});
    // The flag and the subscriptions must come before UpdateForm: filling price and product then
    // reaches their handlers, and the flag lets these write although _inited is still false.
    _priceWritesAlways = true;
    ListenOption();
    UpdateForm().Forget();
    _inited = true;
}

ContentPreview HairOptionInstructionPanel::ContentItems() const {
    return _previewService->GetHairs(_character);
}

void HeroOptionInstructionPanel::Describe(Describer<HeroOptionInstructionPanel>& d) {
    using Self = HeroOptionInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfAnswerHero.prefab@main");
    DescribeOptionControls(d, {});
    d.Bind("PreviewContainer", &Self::_previewContainer);
    d.OnClick("ChangeButton", &Self::OnChangeClick);
    d.Created(&Self::Init);
}

void HeroOptionInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                      IPanelHost::WriteLine callback) {
    // The default Controls have no price or text inputs, so there is nothing for ListenOption to
    // subscribe.
    InitOption(instruction.As<HeroOptionInstruction>(), std::move(host), std::move(callback), {});
    UpdateForm().Forget();
    _inited = true;
}

ContentPreview HeroOptionInstructionPanel::ContentItems() const {
    return _previewService->GetHeads(_character);
}

} // namespace Taleon::Editor
