/*
 * Draws one row of a prize list and passes its clicks to the callbacks given at creation. The row
 * reports its current number on a click, while adding and deleting carry no number. It changes its
 * own look before it calls out, so the callback meets a row already updated.
 */
#include "editor/liveops/wheel/FortuneWardrobeSelectItem.h"

namespace Taleon::Editor {
namespace {

const QColor SELECT_COLOR = QColor::fromRgbF(0.375F, 0.375F, 0.375F, 1);
const QColor UNSELECT_COLOR = QColor::fromRgbF(0.25F, 0.25F, 0.25F, 1);

} // namespace

void FortuneWardrobeSelectItem::Describe(Describer<FortuneWardrobeSelectItem>& d) {
    d.Template("UI/FortuneWardrobe/pfFortuneWardrobeSelectItem.prefab@main");
    d.Inject(&FortuneWardrobeSelectItem::_translator);
    d.Bind("CountItemText", &FortuneWardrobeSelectItem::_countItemText);
    d.Bind("MainList", &FortuneWardrobeSelectItem::_mainList);
    d.Bind("AddButton", &FortuneWardrobeSelectItem::_addButton);
    d.OnClick("ItemButton", &FortuneWardrobeSelectItem::OnClick);
    d.OnClick("AddButton", &FortuneWardrobeSelectItem::OnAddClick);
    d.OnClick("DelButton", &FortuneWardrobeSelectItem::OnDeleteClick);
    d.Created(&FortuneWardrobeSelectItem::Init);
}

void FortuneWardrobeSelectItem::Init(int id, Action<int> onClick, Action<> onAdd, Action<> onDelete) {
    _onClick = std::move(onClick);
    _onAdd = std::move(onAdd);
    _onDelete = std::move(onDelete);
    UpdateId(id);
}

// The number and the caption change together. Clicks read the stored number, so a row moved from 2
// to 1 reports 1 with its callback untouched.
void FortuneWardrobeSelectItem::UpdateId(int id) {
    _id = id;
    _countItemText->RenderText(_translator->Message("#fortuneWardrobeItem", {{"number", QString::number(id)}}));
}

void FortuneWardrobeSelectItem::SetLast(bool isLast) {
    _addButton->SetActive(isLast);
}

void FortuneWardrobeSelectItem::SelectItem(int itemId) {
    _mainList->SetColor(itemId == _id ? SELECT_COLOR : UNSELECT_COLOR);
}

void FortuneWardrobeSelectItem::Disable() {
    Owner()->SetActive(false);
    _enabled = false;
}

void FortuneWardrobeSelectItem::OnClick() {
    if (_onClick) {
        _onClick(_id);
    }
}

// Hidden before the callback, so a second click cannot add again until SetLast(true) shows the
// button.
void FortuneWardrobeSelectItem::OnAddClick() {
    _addButton->SetActive(false);
    if (_onAdd) {
        _onAdd();
    }
}

// Disabled first, so that the callback already sees Enabled() as false and can skip this row.
void FortuneWardrobeSelectItem::OnDeleteClick() {
    Disable();
    if (_onDelete) {
        _onDelete();
    }
}

} // namespace Taleon::Editor
