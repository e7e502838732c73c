/*
 * Edits two kinds of rows that carry an item, one as a plain command and one as an answer. Both
 * load the item's content asynchronously just to borrow its sprite for the preview, and both store
 * a picked id before they redraw and write. They differ in how they open: the command panel
 * subscribes first and then fills, so opening writes the row, while the answer panel fills first
 * and listens afterwards, so opening leaves the row as it is.
 */
#include "editor/panels/ui/instructions/ItemInstructionPanels.h"

#include "editor/panels/ui/content/SelectContentDialog.h"
#include "editor/panels/ui/instructions/PanelText.h"
#include "editor/script/model/instructions/CommandInstructions.h"
#include "editor/script/model/instructions/OptionInstructions.h"
#include "editor/script/service/ContentPreviewService.h"
#include "platform/scene/Graphics.h"
#include "ui/forms/Inputs.h"
#include "ui/text/UILabel.h"

namespace Taleon::Editor {
namespace {

const QString PICTURE = QStringLiteral("Image");

/// The picture of the item's content: that of its child "Image", or of the first "Image" below it.
Ref<Sprite> PictureOf(const Ref<SceneObject>& content) {
    // The loop stops at the first direct child with the name, so a near picture wins over a nested
    // one. With the children "Frame", which holds an "Image" of its own, and "Image", the sprite
    // comes from the second child.
    Ref<SceneObject> picture;
    for (int i = 0; i < content->ChildCount() && !picture; ++i) {
        if (content->GetChild(i)->Name() == PICTURE) {
            picture = content->GetChild(i);
        }
    }
    if (!picture) {
        picture = content->FindDescendant(PICTURE);
    }
    const Ref<Image> image = picture ? picture->GetComponent<Image>() : nullptr;
    return image ? image->GetSprite() : nullptr;
}

/// Shows the item's picture in `target`; an id that is no known item leaves the picture as it was. Content that
/// arrives after the panel was left is thrown away.
void ShowItemPicture(ContentPreviewService& previews, const QString& id, const Ref<Image>& target) {
    const std::optional<ContentViewModel> item = previews.GetAsset(id);
    if (!item || !item->ContentLoader) {
        return;
    }
    // The callback holds the target weakly, so a slow load does not keep the image of a closed
    // panel alive.
    item->ContentLoader().Then(Action<Ref<SceneObject>>([weak = WeakRef<Image>(target)](Ref<SceneObject> content) {
        if (!content) {
            return;
        }
        const Ref<Image> image = weak.Lock();
        if (image && image->Owner() && !::Taleon::IsDestroyed(image->Owner())) {
            // Content without a picture gives a null sprite, which still replaces the one shown
            // before.
            image->SetSprite(PictureOf(content));
        }
        // The loaded object was needed just for its sprite, so it is destroyed whether or not the
        // target still exists.
        content->Destroy();
    }));
}

} // namespace

void ItemInstructionPanel::Describe(Describer<ItemInstructionPanel>& d) {
    using Self = ItemInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfItem.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_previewService);
    d.Bind("TitleInput", &Self::_titleInput);
    d.Bind("ButtonInput", &Self::_buttonInput);
    d.Bind("NameInput", &Self::_nameInput);
    d.Bind("TextPreview", &Self::_previewText);
    d.Bind("ImagePreview", &Self::_imagePreview);
    d.Bind("ChangeButton", &Self::_changeButton);
    d.OnClick("ChangeButton", &Self::OnChangeClick);
    d.Created(&Self::Init);
}

void ItemInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                IPanelHost::WriteLine callback) {
    _instruction = instruction.As<ItemInstruction>();
    Construct(std::move(host), std::move(callback));
    // Listening before the fill writes the row in its own form as soon as it is selected.
    _titleInput->OnTextValueChanged.Subscribe(this, &ItemInstructionPanel::OnTitleChange);
    _buttonInput->OnTextValueChanged.Subscribe(this, &ItemInstructionPanel::OnButtonChange);
    _nameInput->OnTextValueChanged.Subscribe(this, &ItemInstructionPanel::OnNameChange);
    UpdateForm();
}

// Each text handler replaces one field of the instruction, so a line written midway through this
// fill still carries the stored values of the fields that are not filled yet.
void ItemInstructionPanel::UpdateForm() {
    const bool readOnly = Readonly();
    _titleInput->SetText(CleanPanelText(_instruction->Title));
    _titleInput->Owner()->SetInteractable(!readOnly);
    _nameInput->SetText(CleanPanelText(_instruction->Name));
    _nameInput->Owner()->SetInteractable(!readOnly);
    _buttonInput->SetText(CleanPanelText(_instruction->Button));
    _buttonInput->Owner()->SetInteractable(!readOnly);
    _previewText->RenderText(_instruction->Id);
    _changeButton->SetActive(!readOnly);
    UpdatePreview();
}

void ItemInstructionPanel::UpdatePreview() {
    ShowItemPicture(*_previewService, _instruction->Id, _imagePreview);
}

void ItemInstructionPanel::OnTitleChange(const QString& title) {
    // Cleaning keeps a typed double quote from ending the value early in the written line. Typing
    // Old "key" stores Old and key with two blanks between them, and the blank left by the last
    // quote is trimmed away.
    _instruction->Title = CleanPanelText(title);
    InvokeCallback();
}

void ItemInstructionPanel::OnNameChange(const QString& name) {
    _instruction->Name = CleanPanelText(name);
    InvokeCallback();
}

void ItemInstructionPanel::OnButtonChange(const QString& button) {
    _instruction->Button = CleanPanelText(button);
    InvokeCallback();
}

void ItemInstructionPanel::OnChangeClick() {
    ShowOverPage("item picker", [this](Action<> closed) {
        _dialogManager->ShowModal<SelectContentDialog>(
            QString("#selectItem"), _previewService->GetAssets(AssetType::ITEM),
            Action<ContentViewModel>(Bind(this, &ItemInstructionPanel::OnContentChange)), std::move(closed), false);
    });
}

void ItemInstructionPanel::OnContentChange(const ContentViewModel& model) {
    // The id goes into the instruction before anything else, since UpdatePreview and the written
    // line both read it from there.
    _instruction->Id = model.Id;
    _previewText->RenderText(model.Id);
    UpdatePreview();
    InvokeCallback();
}

void ItemInstructionPanel::InvokeCallback() const {
    Write(_instruction->ToString());
}

void ItemOptionInstructionPanel::Describe(Describer<ItemOptionInstructionPanel>& d) {
    using Self = ItemOptionInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfAnswerItem.prefab@main");
    DescribeOptionControls(d, CONTROLS);
    d.Bind("ImagePreview", &Self::_imagePreview);
    d.OnClick("ChangeButton", &Self::OnChangeClick);
    d.Created(&Self::Init);
}

void ItemOptionInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                      IPanelHost::WriteLine callback) {
    _instruction = instruction.As<ItemOptionInstruction>();
    // The base keeps the same instruction as its _option, so an ItemId set through _instruction
    // appears in the line that the base writes.
    InitOption(_instruction, std::move(host), std::move(callback), CONTROLS);
    // Filling comes before listening and before _inited, so it writes nothing. For a row with
    // Price 5, FillOption shows the price and product inputs and hides the ad toggle; for Price 0
    // it does the reverse.
    FillOption();
    ListenOption();
    UpdatePreview();
    _inited = true;
}

void ItemOptionInstructionPanel::UpdatePreview() {
    ShowItemPicture(*_previewService, _instruction->ItemId, _imagePreview);
}

void ItemOptionInstructionPanel::OnChangeClick() {
    // The list is requested anew at each opening of the picker, not kept from an earlier one.
    OpenContentPicker(
        "#selectItems", [this] { return _previewService->GetAssets(AssetType::ITEM); },
        Action<ContentViewModel>(Bind(this, &ItemOptionInstructionPanel::OnContentChange)));
}

void ItemOptionInstructionPanel::OnContentChange(const ContentViewModel& model) {
    _instruction->ItemId = model.Id;
    _previewText->RenderText(model.Id);
    UpdatePreview();
    InvokeCallback();
}

} // namespace Taleon::Editor
