#include "editor/admin/smiles/SmilePanel.h"

#include "core/ioc/AppContext.h"
#include "core/l10n/IL10nService.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/Input.h"
#include "platform/storage/Embedded.h"
#include "resources/packs/ResourcePackManager.h"
#include "ui/UIService.h"
#include "ui/forms/Dropdown.h"

namespace Taleon::Editor {

REGISTER_COMPONENT(SmilePanel);

namespace {

/// The emoji's pictures, named by their code points ("1f600", "1f170-fe0f"), are a resource file of their own beside
/// the program: some 7 MB that stay on disk until an emoji is shown.
[[maybe_unused]] const bool EMOJI_ON_DEMAND = [] {
    Embedded::AddOnDemand("emoji.rcc", QRegularExpression("^[0-9a-f]{2,6}(-[0-9a-f]{2,6})*$"));
    return true;
}();

} // namespace

/// The picker's template is in the editor's bundle: before that is loaded, as while a template is checked alone,
/// the input has no picker. The picker's panel draws in its own canvas order above the whole screen, so the input keeps
/// its place among its siblings: in a layout, a move to the end would also move it below the fields that follow it.
void SmilePanel::Start() {
    const Ref<InputField> input = Owner()->GetComponent<InputField>();
    const Ref<ResourcePackManager> packs =
        AppContext::Container() ? AppContext::Resolve<ResourcePackManager>() : nullptr;
    if (!input || !packs || !packs->IsPackLoaded("main")) {
        return;
    }
    AppContext::Resolve<UIService>()->Create(UiModel::Create<SmilePanelHandler>(input).Container(Owner()));
}

void SmilePanelHandler::Describe(Describer<SmilePanelHandler>& d) {
    using Self = SmilePanelHandler;
    d.Template("UI/SmilePanel/pfSmilePanel.prefab@main");
    d.Inject(&Self::_l10n);
    d.Bind("Panel", &Self::_panel);
    d.Bind("CallButton", &Self::_button);
    d.Bind("CategoryDropdown", &Self::_dropCategory);
    d.Bind("SmilesList", &Self::_smilesText);
    d.Bind("SmilesList", &Self::_smilesRect);
    d.OnClick("CallButton", &Self::OnCallButtonClick);
    d.Created(&Self::Init);
}

QString SmilePanelHandler::GroupKey(const QString& name) {
    return "smiles_" + QString(name).replace(' ', '_').replace('&', "and");
}

/// A missing table ends here, before the input is touched.
Task<> SmilePanelHandler::Init(Ref<InputField> inputField) {
    const Ref<SmilePanelHandler> self = this;
    _smilesData = co_await SmilesDataUtils::GetSmilesDictionary();
    _inputField = std::move(inputField);
    _inputField->SetCaretPosition(int(_inputField->Text().size()));
    _inputField->OnFocusChanged.Subscribe(this, [this](bool focused) {
        if (focused) {
            _button->SetActive(true);
        }
    });
    QStringList keys;
    for (const QString& name : _smilesData->Keys()) {
        keys << GroupKey(name);
    }
    _dropCategory->AddOptions(DropdownUtils::ConvertToOptions(keys, *_l10n));
    _dropCategory->SetValueIndex(0);
    _dropCategory->OnDropdownValueChanged.Subscribe(this,
                                                    [this](int index, const QString&) { OnCategoryChanged(index); });
    OnCategoryChanged(0);
    _smilesText->OnLinkClicked.Subscribe(this, &SmilePanelHandler::OnContentItemsClick);
    Input::Pointer().Subscribe(this, &SmilePanelHandler::OnPointer);
}

void SmilePanelHandler::OnCategoryChanged(int index) {
    if (!_smilesData || index < 0 || index >= _smilesData->Count()) {
        return;
    }
    _smilesText->SetText(_smilesData->Values().at(std::size_t(index)));
}

/// While the input has the keyboard its caret is the insertion point; clicks into the panel leave it as it was.
void SmilePanelHandler::Update() {
    if (_inputField && !::Taleon::IsDestroyed(_inputField) && _inputField->IsFocused()) {
        _cursorPosition = _inputField->CaretPosition();
    }
}

void SmilePanelHandler::OnCallButtonClick() {
    _panel->SetActive(!_panel->IsActiveSelf());
}

void SmilePanelHandler::OnContentItemsClick(const QString& linkId) {
    if (linkId.isEmpty() || !_inputField) {
        return;
    }
    const QString tag = "<sprite name=\"" + linkId + "\">";
    QString text = _inputField->Text();
    const int at = std::clamp(_cursorPosition, 0, int(text.size()));
    text.insert(at, tag);
    _inputField->SetText(text);
    _cursorPosition = at + int(tag.size());
    _inputField->SetCaretPosition(_cursorPosition);
}

/// A touch outside the picker and its input closes it.
void SmilePanelHandler::OnPointer(const PointerEvent& event) {
    if (event.Phase != PointerPhase::BEGAN || !_button->IsActiveSelf()) {
        return;
    }
    const bool inPicker = Owner()->WorldRect().Contains(event.Position) ||
                          (_panel->IsActiveSelf() && _panel->WorldRect().Contains(event.Position));
    const bool inInput = _inputField->Owner()->WorldRect().Contains(event.Position);
    // An open drop-down list lies over the screen: a click into it is no click outside.
    const bool listOpen = SceneObject::Find(DROPDOWN_BLOCKER) || _dropCategory->Owner()->View().Read<bool>("expanded");
    if (!inPicker && !inInput && !listOpen) {
        ClosePanel();
    }
}

void SmilePanelHandler::ClosePanel() {
    _panel->SetActive(false);
    _button->SetActive(false);
}

} // namespace Taleon::Editor
