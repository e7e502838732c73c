#include "editor/panels/ui/content/SelectContentDialog.h"

#include "editor/panels/ui/content/ContentItemPanel.h"
#include "editor/panels/ui/content/ContentOrder.h"
#include "editor/panels/ui/content/TagsPanel.h"
#include "platform/scene/Scene.h"

namespace Taleon::Editor {

void SelectContentDialog::Describe(Describer<SelectContentDialog>& d) {
    using Self = SelectContentDialog;
    d.Template("UI/ChapterEditor/pfSelectContentDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_uiService, &Self::_dialogManager, &Self::_translator);
    d.Bind("Content", &Self::_content);
    d.Bind("TagsContainer", &Self::_tagsContainer);
    d.Bind("TitleText", &Self::_titleText);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void SelectContentDialog::Init(const QString& title, const ContentPreview& content, Action<ContentViewModel> callback,
                               Action<> onClose, bool readOnly) {
    _title = title;
    _contentPreview = content;
    _callback = std::move(callback);
    _onClose = std::move(onClose);
    _readOnly = readOnly;
    _titleText->RenderText(_translator->Message(title));
}

void SelectContentDialog::Start() {
    CreateItems().Forget();
}

Task<> SelectContentDialog::CreateItems() {
    _tagsPanel = co_await _uiService->CreateAsync<TagsPanel>(
        _tagsContainer, _contentPreview->GetTags(), Action<>(Bind(this, &SelectContentDialog::OnTagPanelChange)));
    _tagsPanel->SetSortByDate(true);
    const auto onSelect = Bind(this, &SelectContentDialog::OnSelect);
    for (const ContentViewModel& item : _contentPreview->Items()) {
        if (::Taleon::IsDestroyed(Owner())) {
            co_return;
        }
        const Ref<ContentItemPanel> tile = co_await _uiService->CreateAsync<ContentItemPanel>(_content);
        tile->SetContent(item, Action<ContentViewModel>(onSelect));
        _panels.push_back(tile);
    }
    OnTagPanelChange();
}

void SelectContentDialog::OnTagPanelChange() {
    if (!_tagsPanel) {
        return;
    }
    ShowFiltered(_panels, *_tagsPanel, [](const ContentItemPanel& tile) { return &*tile.Content(); });
}

void SelectContentDialog::OnSelect(const ContentViewModel& item) {
    if (_readOnly) {
        return;
    }
    Close();
    if (_callback) {
        _callback(item);
    }
}

void SelectContentDialog::Close() {
    Scene::ReleaseUnusedAssets();
    _dialogManager->Hide(this);
    if (_onClose) {
        _onClose();
    }
}

} // namespace Taleon::Editor
