#pragma once

#include "ui/Controller.h"

#include <QSet>

namespace Taleon {
class TextInput;
} // namespace Taleon

namespace Taleon::Editor {

class ContentTagPanel;

/// The pickers' filter bar: one toggle per tag, a search text and the sort order. It only holds the choice; the picker
/// that it calls after every change reads it and refreshes its list.
class TagsPanel final : public Component {
public:
    static void Describe(Describer<TagsPanel>& d);
    Task<> Init(QStringList tags, Action<> callback);

    const QSet<QString>& SelectedTags() const { return _selectedTags; }
    const QString& CurrentSearch() const { return _currentSearch; }
    bool SortByDate() const { return _sortByDate; }
    /// Moves no toggle: the template's sort toggle starts on, as the pickers set it.
    void SetSortByDate(bool sortByDate) { _sortByDate = sortByDate; }

    void OnClearButtonClick();
    void OnToggleChange(bool value);

private:
    void OnTagsChanged(const QString& tag, bool add);
    void OnInputChanged(const QString& text);
    void Changed() const;

    Ref<UIService> _uiService;
    Ref<SceneObject> _tagsContainer;
    Ref<TextInput> _searchInput;
    std::vector<Ref<ContentTagPanel>> _tagPanels;
    QStringList _tags;
    QSet<QString> _selectedTags;
    QString _currentSearch;
    bool _sortByDate = false;
    Action<> _callback;
};

/// One tag of the filter bar, shown as it is written.
class ContentTagPanel final : public Component {
public:
    static void Describe(Describer<ContentTagPanel>& d);
    void Init(const QString& title, Action<QString, bool> onTagsChanged);

    void OnToggle(bool changed);
    /// Switches the toggle off and reports it when it was on.
    void Uncheck();

private:
    Ref<UILabel> _titleText;
    Ref<Toggle> _toggle;
    QString _title;
    Action<QString, bool> _onTagsChanged;
};

} // namespace Taleon::Editor
