/*
 * Lets the author pick a background from a filtered grid, by mouse or by keyboard. Init stores the
 * input, Start listens for keys and builds the filter bar, and OnTagPanelChange then fills the
 * current items and sets up the rows. The grid asks OnRowSelect for each row it needs, which fills
 * recycled tiles from the current items. Keys move a ring, held as a position in that same list,
 * while LateUpdate draws it on whichever tile holds the item. Click and key both end in OnSelect.
 */
#include "editor/panels/ui/content/SelectBackgroundDialog.h"

#include "editor/panels/ui/content/BackgroundBigPreview.h"
#include "editor/panels/ui/content/ContentItemPanel.h"
#include "editor/panels/ui/content/ContentOrder.h"
#include "editor/panels/ui/content/TagsPanel.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "ui/recycling/RecyclingList.h"

namespace Taleon::Editor {

void SelectBackgroundDialog::Describe(Describer<SelectBackgroundDialog>& d) {
    using Self = SelectBackgroundDialog;
    d.Template("UI/ChapterEditor/pfSelectBackgroundDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_uiService, &Self::_l10NService);
    d.Bind("TitleText", &Self::_titleText);
    // The same object is bound twice, once as the recycling list that makes the rows and once as
    // the scroll view that holds position and movement.
    d.Bind("Scroll", &Self::_scroll);
    d.Bind("Scroll", &Self::_scrollView);
    d.Bind("TagsContainer", &Self::_tagsContainer);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void SelectBackgroundDialog::Init(const QString& title, const ContentPreview& content,
                                  Action<ContentViewModel> callback, Action<> onClose, bool readOnly) {
    Scene::ReleaseUnusedAssets();
    _content = content;
    _callback = std::move(callback);
    _onClose = std::move(onClose);
    _readOnly = readOnly;
    _titleText->RenderText(_l10NService->Message(title));
}

void SelectBackgroundDialog::Start() {
    Input::KeyPressed().Subscribe(this, &SelectBackgroundDialog::OnKey);
    CreateTagsPanel().Forget();
}

Task<> SelectBackgroundDialog::CreateTagsPanel() {
    _tagsPanel = co_await _uiService->CreateAsync<TagsPanel>(
        _tagsContainer, _content->GetTags(), Action<>(Bind(this, &SelectBackgroundDialog::OnTagPanelChange)));
    _tagsPanel->SetSortByDate(true);
    // Fills the grid for the first time; the filter bar had to exist before its settings could be
    // read.
    OnTagPanelChange();
    if (const Ref<InputField> search = SearchField()) {
        search->SetFocused(true);
    }
}

Ref<InputField> SelectBackgroundDialog::SearchField() const {
    return _tagsContainer->GetComponentInChildren<InputField>();
}

void SelectBackgroundDialog::LateUpdate() {
    // Taken once a frame, so a key pressed while another dialog was on top is not used here as
    // well: an Enter that closes a preview finds this still false and does not select the ringed
    // item.
    _keysArmed = _dialogManager->TopOpenDialogObject() == Owner();
    // Tiles are reused while the grid scrolls: the ring goes with the item, not with the tile.
    const QString ringed = _ringedItem >= 0 && _ringedItem < int(_currentItems.size())
                               ? _currentItems[std::size_t(_ringedItem)].Id
                               : QString();
    for (const Ref<ContentItemPanel>& tile : ShownTiles()) {
        const bool shows = !ringed.isEmpty() && tile->Content()->Id == ringed;
        // The view is written to only on a change, since this runs every frame for every shown
        // tile.
        if (tile->Owner()->View().Read<bool>("keyFocus") != shows) {
            tile->Owner()->View().Write("keyFocus", shows);
        }
    }
}

bool SelectBackgroundDialog::LeavesSearch(int key) const {
    const Ref<InputField> search = SearchField();
    // Right leaves the field only from the end of the text: with "sea" typed it leaves at caret 3,
    // but at caret 1 it just moves the caret. Without a field there is no caret to move, so it
    // leaves too.
    const bool atEnd = !search || search->CaretPosition() >= int(search->Text().size());
    return key == Qt::Key_Tab || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter ||
           (key == Qt::Key_Right && atEnd);
}

void SelectBackgroundDialog::OnKey(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad flag comes with keypad keys and Shift with a backward Tab, so these two are let
    // through. Any other modifier, such as Ctrl, makes the dialog ignore the key.
    const Qt::KeyboardModifiers others = modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier | Qt::ShiftModifier);
    if (!_keysArmed || others || _dialogManager->TopOpenDialogObject() != Owner()) {
        return;
    }
    const int count = int(_currentItems.size());
    // Without a ring the keys belong to the search field; only a key that leaves it, with at least
    // one item shown, puts the ring on the first item.
    if (_ringedItem < 0) {
        if (count > 0 && LeavesSearch(key)) {
            RingItem(0);
        }
        return;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (_ringedItem < count) {
            OnSelect(_currentItems[std::size_t(_ringedItem)]);
        }
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: RingItem(-1); return;
    case Qt::Key_Left: RingItem(std::max(0, _ringedItem - 1)); return;
    case Qt::Key_Right: RingItem(std::min(count - 1, _ringedItem + 1)); return;
    // With 10 items in 3 columns, Down from item 7 would give 10 and is held at 9, the last item.
    case Qt::Key_Down: RingItem(std::min(count - 1, _ringedItem + COLUMNS)); return;
    // From the first row there is nothing above but the search field, so Up gives the keys back to
    // it.
    case Qt::Key_Up: RingItem(_ringedItem < COLUMNS ? -1 : _ringedItem - COLUMNS); return;
    default: return;
    }
}

/// -1 gives the keys back to the search field.
void SelectBackgroundDialog::RingItem(int item) {
    _ringedItem = item;
    if (const Ref<InputField> search = SearchField()) {
        // The field loses its focus while an item is ringed, so that Space and the arrows do not
        // also edit the text.
        search->SetFocused(item < 0);
    }
    if (item >= 0) {
        _scroll->ScrollTo(item / COLUMNS);
    }
}

void SelectBackgroundDialog::OnTagPanelChange() {
    // The filter bar gets this callback while it is being created, so a call may come before the
    // bar is stored, or after the dialog is gone.
    if (!_tagsPanel || ::Taleon::IsDestroyed(Owner())) {
        return;
    }
    std::vector<const ContentViewModel*> items;
    for (const ContentViewModel& item : _content->Items()) {
        items.push_back(&item);
    }
    _currentItems.clear();
    // The ring is a position in the old list and would point at another item in the new one.
    _ringedItem = -1;
    for (const std::size_t index : FilterContent(items, *_tagsPanel)) {
        _currentItems.push_back(*items[index]);
    }
    // Movement and position of the old list must not carry over to the new one.
    _scrollView->StopMovement();
    _scrollView->SetNormalizedPosition({0, 1});
    // Rounds up so that a part-filled last row counts: 7 items in 3 columns give (7 + 2) / 3 = 3
    // rows.
    const int rows = (int(_currentItems.size()) + COLUMNS - 1) / COLUMNS;
    _scroll->Init(rows, [this](RecyclingList& grid, int row) { return OnRowSelect(grid, row); });
}

Ref<RecyclingRow> SelectBackgroundDialog::OnRowSelect(RecyclingList& grid, int row) {
    const Ref<RecyclingRow> slot = grid.TakeRow(ROW_TEMPLATE);
    // The line and its tiles are built only on the first use of a slot; a reused slot keeps them
    // and just gets new items below.
    if (!std::exchange(slot->IsInitialized, true)) {
        const Ref<SceneObject> line = ObjectTemplate::FindEmbedded(ROW_TEMPLATE)->Instantiate(slot->Object);
        for (int column = 0; column < COLUMNS; ++column) {
            const Ref<SceneObject> tile = ObjectTemplate::FindEmbedded(ITEM_TEMPLATE)->Instantiate(line);
            _uiService->AttachController<ContentItemPanel>(tile);
        }
    }
    // Relies on the line being the slot's first child, as ShownTiles does too.
    const Ref<SceneObject> line = slot->Object->GetChild(0);
    for (int column = 0; column < COLUMNS; ++column) {
        // With 7 items in 3 columns, row 2 asks for positions 6, 7 and 8; the last two lie past
        // the end and leave their tiles empty.
        OnItemSelect(line->GetChild(column), row * COLUMNS + column);
    }
    return slot;
}

Ref<ContentItemPanel> SelectBackgroundDialog::OnItemSelect(const Ref<SceneObject>& tile, int index) {
    const Ref<ContentItemPanel> panel = tile->GetComponent<ContentItemPanel>();
    const bool inside = !::Taleon::IsDestroyed(Owner()) && index >= 0 && index < int(_currentItems.size());
    // A tile past the last item keeps its place in the row, empty.
    tile->SetAlpha(inside ? 1 : 0);
    tile->SetBlocksRaycasts(inside);
    if (!inside) {
        // A reused tile may still hold an item or wait for its preview; clearing drops both, so
        // nothing appears in it later.
        panel->ClearContent();
        return nullptr;
    }
    panel->SetContent(_currentItems[std::size_t(index)],
                      Action<ContentViewModel>(Bind(this, &SelectBackgroundDialog::OnSelect)));
    return panel;
}

std::vector<Ref<ContentItemPanel>> SelectBackgroundDialog::ShownTiles() const {
    std::vector<Ref<ContentItemPanel>> tiles;
    for (const Ref<SceneObject>& row : _scrollView->Content()->Children()) {
        // Inactive rows and slots without a line yet have no tiles to offer.
        if (!row->IsActiveSelf() || row->ChildCount() == 0) {
            continue;
        }
        for (const Ref<SceneObject>& tile : row->GetChild(0)->Children()) {
            const Ref<ContentItemPanel> panel = tile->GetComponent<ContentItemPanel>();
            // Callers read the content without checking it, so empty tiles are left out here.
            if (panel && panel->Content()) {
                tiles.push_back(panel);
            }
        }
    }
    return tiles;
}

void SelectBackgroundDialog::OnSelect(const ContentViewModel& content) {
    // A read-only picker stays open and shows the item large instead; the selection callback is
    // not called.
    if (_readOnly) {
        ShowPreview(content);
        return;
    }
    // Closing comes first, so the close callback has run before the selection callback gets the
    // item.
    Close();
    if (_callback) {
        _callback(content);
    }
}

void SelectBackgroundDialog::ShowPreview(const ContentViewModel& content) {
    _dialogManager->ShowModal<BackgroundBigPreview>(content);
}

void SelectBackgroundDialog::Close() {
    Scene::ReleaseUnusedAssets();
    // Unlike in ContentPickerDialog, the callback runs before the dialog is hidden, so it must not
    // count on this dialog being gone.
    if (_onClose) {
        _onClose();
    }
    _dialogManager->Hide(this);
}

} // namespace Taleon::Editor
