/*
 * Lists the script's navigation rows and reports the line of a clicked one. Text goes in through
 * Parse to the navigator, whose OnChange event leads to Redraw; that copies the rows and restarts
 * the recycling list. The list then calls FillRow for an index, which makes a row item or gives an
 * existing one new content. A click travels back from the item through its callback to
 * onRowSelect.
 */
#include "editor/chapter/ui/left/NavigatePanel.h"

#include "core/scene/SceneObjectExtensions.h"
#include "core/util/ColorUtils.h"
#include "editor/script/service/ScriptNavigator.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"
#include "resources/ResourceService.h"
#include "ui/recycling/RecyclingList.h"

#include <map>

namespace Taleon::Editor {

void NavigateItemPanel::Describe(Describer<NavigateItemPanel>& d) {
    d.Template("UI/ChapterEditor/Navigate/pfNavigateItemPanel@main");
    d.Inject(&NavigateItemPanel::_resourceService);
    d.Bind("Text", &NavigateItemPanel::_text);
    d.Bind("Icon", &NavigateItemPanel::_icon);
    d.OnClick("RowButton", &NavigateItemPanel::OnClick);
    d.Created(&NavigateItemPanel::Init);
}

// The map is built at the first call and lives as long as the program, so the returned reference
// stays valid. A new navigation type needs an entry here under its instruction name, or showing
// its row throws.
const IconViewModel& NavigateItemPanel::IconOf(NavigateType type) {
    static const std::map<QString, IconViewModel> ICONS = {
        {"label", {"UI/Icons/ChapterEditor/txJump.png@main", ColorUtils::FromHex("#65539A")}},
        {"choice", {"UI/Icons/ChapterEditor/txChoice.png@main", ColorUtils::FromHex("#3989DC")}},
        {"background", {"UI/Icons/ChapterEditor/txChangeBackground.png@main", ColorUtils::FromHex("#5B8D5C")}},
    };
    const auto icon = ICONS.find(NavigateTypeExtensions::GetInstructionType(type));
    if (icon == ICONS.end()) {
        throw ArgumentException("no icon for the navigation type " + EnumName(type));
    }
    return icon->second;
}

QString NavigateItemPanel::RowText(const NavigateRow& row) {
    QString preview = row.Instruction ? row.Instruction->GetNavigatePreview() : QString();
    if (preview.size() > DESCRIPTION_LENGTH) {
        preview = preview.left(DESCRIPTION_LENGTH) + "...";
    }
    return "[" + QString::number(row.Line + 1) + "] " + preview;
}

void NavigateItemPanel::Init(NavigateRow row, Action<NavigateRow> onClick) {
    _onClick = std::move(onClick);
    Show(std::move(row));
}

void NavigateItemPanel::Show(NavigateRow row) {
    _row = std::move(row);
    _text->RenderText(RowText(_row));
    const IconViewModel& icon = IconOf(_row.Type);
    _icon->SetColor(icon.Color);
    // The tint is set at once, while the sprite comes through the callback; a null sprite leaves
    // the picture as it is.
    _resourceService->LoadSprite(
        icon.Icon,
        [this](const Ref<Sprite>& sprite) {
            if (sprite) {
                _icon->SetSprite(sprite);
            }
        },
        this);
}

void NavigateItemPanel::OnClick() {
    if (_onClick) {
        _onClick(_row);
    }
}

void NavigatePanel::Describe(Describer<NavigatePanel>& d) {
    d.Inject(&NavigatePanel::_uiService);
    d.Bind("NavigateScroller", &NavigatePanel::_list);
    d.Bind("NavigateUpdate", &NavigatePanel::_updateButton);
    d.OnClick("NavigateUpdate", &NavigatePanel::OnUpdateClick);
}

void NavigatePanel::Init() {
    // The navigator becomes a component of this panel's own object. Until then Parse and the
    // update button do nothing.
    _navigator = Owner()->AddComponent<ScriptNavigator>();
    _navigator->OnChange.Subscribe(this, &NavigatePanel::Redraw);
}

void NavigatePanel::OnDestroy() {
    if (_navigator) {
        _navigator->OnChange.Unsubscribe(this);
    }
}

void NavigatePanel::Parse(const QString& text) {
    if (_navigator) {
        _navigator->Parse(text);
    }
}

void NavigatePanel::Show() {
    _updateButton->SetInteractable(true);
    Owner()->SetActive(true);
}

void NavigatePanel::Hide() {
    Owner()->SetActive(false);
}

void NavigatePanel::OnUpdateClick() {
    if (_navigator) {
        _navigator->TryDoParse();
    }
}

void NavigatePanel::Redraw() {
    _updateButton->SetInteractable(false);
    _rows = _navigator->GetRows();
    // The rows have to be stored before this call, since FillRow reads them by index whenever the
    // list asks for one.
    _list->Init(int(_rows.size()), [this](RecyclingList& list, int index) { return FillRow(list, index); });
    _updateButton->SetInteractable(true);
}

Ref<RecyclingRow> NavigatePanel::FillRow(RecyclingList& list, int index) {
    const Ref<RecyclingRow> slot = list.TakeRow(ITEM_TEMPLATE);
    const NavigateRow& row = _rows.at(std::size_t(index));
    // The exchange returns the old flag and sets it, so the item is built when a slot is first
    // used and merely refilled afterwards.
    if (!std::exchange(slot->IsInitialized, true)) {
        _uiService->AttachController<NavigateItemPanel>(
            ObjectTemplate::FindEmbedded(ITEM_TEMPLATE)->Instantiate(slot->Object), row,
            Action<NavigateRow>(Bind(this, &NavigatePanel::OnItemClick)));
    } else {
        // This relies on the item being the first child of the slot's object, where the branch
        // above put it.
        slot->Object->GetChild(0)->GetComponent<NavigateItemPanel>()->Show(row);
    }
    return slot;
}

void NavigatePanel::OnItemClick(const NavigateRow& row) {
    if (!onRowSelect.IsEmpty()) {
        // The line goes out as stored, counted from 0, unlike the number in the row's text.
        onRowSelect(row.Line);
    }
}

} // namespace Taleon::Editor
