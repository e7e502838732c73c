/*
 * Carries the shared steps of a picker: taking its input, building the filter bar and closing.
 * Open must come before CreateTagsPanel, which reads the stored content without checking that it
 * is there.
 */
#include "editor/panels/ui/content/ContentPickerDialog.h"

#include "editor/panels/ui/content/TagsPanel.h"
#include "platform/scene/Scene.h"

namespace Taleon::Editor {

void ContentPickerDialog::Describe(Describer<ContentPickerDialog>& d) {
    using Self = ContentPickerDialog;
    d.Inject(&Self::_uiService, &Self::_dialogManager, &Self::_translator);
    d.Bind("Content", &Self::_content);
    d.Bind("TagsContainer", &Self::_tagsContainer);
    d.Bind("TitleText", &Self::_titleText);
    d.OnClick("CloseButton", &Self::OnCloseClick);
}

void ContentPickerDialog::Open(const QString& title, const ContentPreview& content, Action<> onClose, bool readOnly) {
    _title = title;
    _contentPreview = content;
    _onClose = std::move(onClose);
    _readOnly = readOnly;
    _titleText->RenderText(_translator->Message(title));
}

Task<> ContentPickerDialog::CreateTagsPanel() {
    _tagsPanel = co_await _uiService->CreateAsync<TagsPanel>(
        _tagsContainer, _contentPreview->GetTags(), Action<>(Bind(this, &ContentPickerDialog::OnTagPanelChange)));
    _tagsPanel->SetSortByDate(true);
}

bool ContentPickerDialog::CloseForChoice() {
    // On true the picker is already closed and its close callback has run, so a derived picker can
    // go straight on to its selection callback.
    if (_readOnly) {
        return false;
    }
    Close();
    return true;
}

void ContentPickerDialog::Close() {
    Scene::ReleaseUnusedAssets();
    // The picker is hidden before the callback, so a dialog opened by that callback comes after
    // this one was told to hide.
    _dialogManager->Hide(this);
    if (_onClose) {
        _onClose();
    }
}

} // namespace Taleon::Editor
