/*
 * Collects the chosen tags, the search text and the sort order, and calls the picker back after a
 * change. The callback carries no data; the picker reads the current state from the panel.
 */
#include "editor/panels/ui/content/TagsPanel.h"

#include "ui/forms/Inputs.h"

namespace Taleon::Editor {

void TagsPanel::Describe(Describer<TagsPanel>& d) {
    d.Template("UI/ChapterEditor/pfTagsPanel.prefab@main");
    d.Inject(&TagsPanel::_uiService);
    d.Bind("TagsContainer", &TagsPanel::_tagsContainer);
    d.Bind("SearchInput", &TagsPanel::_searchInput);
    d.OnClick("ClearButton", &TagsPanel::OnClearButtonClick);
    d.OnToggle("SortToggle", &TagsPanel::OnToggleChange);
    d.Created(&TagsPanel::Init);
}

Task<> TagsPanel::Init(QStringList tags, Action<> callback) {
    _tags = std::move(tags);
    _callback = std::move(callback);
    // Subscribed before the first wait, so typing is reported while tag toggles are still being
    // made.
    _searchInput->OnTextValueChanged.Subscribe(this, &TagsPanel::OnInputChanged);
    const auto onTagsChanged = Bind(this, &TagsPanel::OnTagsChanged);
    for (const QString& tag : _tags) {
        const Ref<ContentTagPanel> panel = co_await _uiService->CreateAsync<ContentTagPanel>(
            _tagsContainer, tag, Action<QString, bool>(onTagsChanged));
        _tagPanels.push_back(panel);
    }
}

void TagsPanel::OnTagsChanged(const QString& tag, bool add) {
    if (add) {
        _selectedTags.insert(tag);
    } else {
        _selectedTags.remove(tag);
    }
    Changed();
}

void TagsPanel::OnInputChanged(const QString& text) {
    _currentSearch = text;
    Changed();
}

void TagsPanel::OnToggleChange(bool value) {
    _sortByDate = value;
    Changed();
}

// The set is emptied before the toggles move, so each callback they cause already sees no tags.
// With three tags on, Uncheck leads to three callbacks; with none on, to none. Search text and
// sort order stay.
void TagsPanel::OnClearButtonClick() {
    _selectedTags.clear();
    for (const Ref<ContentTagPanel>& panel : _tagPanels) {
        panel->Uncheck();
    }
}

void TagsPanel::Changed() const {
    if (_callback) {
        _callback();
    }
}

void ContentTagPanel::Describe(Describer<ContentTagPanel>& d) {
    d.Template("UI/ChapterEditor/pfTagPanel.prefab@main");
    d.Bind("TitleText", &ContentTagPanel::_titleText);
    d.Bind("Toggle", &ContentTagPanel::_toggle);
    d.OnToggle("Toggle", &ContentTagPanel::OnToggle);
    d.Created(&ContentTagPanel::Init);
}

void ContentTagPanel::Init(const QString& title, Action<QString, bool> onTagsChanged) {
    _title = title;
    _onTagsChanged = std::move(onTagsChanged);
    _titleText->RenderText(title);
    // Set without notice, so that creating a tag does not count as a change.
    _toggle->SetIsOnWithoutNotify(false);
}

void ContentTagPanel::OnToggle(bool changed) {
    if (_onTagsChanged) {
        _onTagsChanged(_title, changed);
    }
}

// Notifies, unlike the call in Init, and so reaches OnToggle.
void ContentTagPanel::Uncheck() {
    _toggle->SetIsOn(false);
}

} // namespace Taleon::Editor
