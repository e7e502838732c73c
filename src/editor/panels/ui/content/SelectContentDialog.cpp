/*
 * Fills a picker with one tile per content item and reports the chosen one. Start launches
 * CreateItems, which waits for the filter bar, makes the tiles one after another and then applies
 * the filter to all of them.
 */
#include "editor/panels/ui/content/SelectContentDialog.h"

#include "editor/panels/ui/content/ContentItemPanel.h"
#include "editor/panels/ui/content/ContentOrder.h"
#include "editor/panels/ui/content/TagsPanel.h"

namespace Taleon::Editor {

void SelectContentDialog::Describe(Describer<SelectContentDialog>& d) {
    using Self = SelectContentDialog;
    d.Template("UI/ChapterEditor/pfSelectContentDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Base<ContentPickerDialog>();
    d.Created(&Self::Init);
}

void SelectContentDialog::Init(const QString& title, const ContentPreview& content, Action<ContentViewModel> callback,
                               Action<> onClose, bool readOnly) {
    Open(title, content, std::move(onClose), readOnly);
    _callback = std::move(callback);
}

void SelectContentDialog::Start() {
    CreateItems().Forget();
}

Task<> SelectContentDialog::CreateItems() {
    co_await CreateTagsPanel();
    const auto onSelect = Bind(this, &SelectContentDialog::OnSelect);
    for (const ContentViewModel& item : _contentPreview->Items()) {
        // Checked before each tile, since the dialog can be destroyed while the previous one is
        // being made.
        if (::Taleon::IsDestroyed(Owner())) {
            co_return;
        }
        const Ref<ContentItemPanel> tile = co_await _uiService->CreateAsync<ContentItemPanel>(_content);
        tile->SetContent(item, Action<ContentViewModel>(onSelect));
        _panels.push_back(tile);
    }
    OnTagPanelChange();
}

// Does nothing until the filter bar exists. The lambda dereferences the tile's content, which
// holds because a tile enters _panels only after SetContent.
void SelectContentDialog::OnTagPanelChange() {
    if (!_tagsPanel) {
        return;
    }
    ShowFiltered(_panels, *_tagsPanel, [](const ContentItemPanel& tile) { return &*tile.Content(); });
}

// The dialog closes before the callback runs, and a refused close reports no choice.
void SelectContentDialog::OnSelect(const ContentViewModel& item) {
    if (CloseForChoice() && _callback) {
        _callback(item);
    }
}

} // namespace Taleon::Editor
