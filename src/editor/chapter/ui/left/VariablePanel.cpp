/*
 * Lists the variables of each chapter as rows, narrowed by a search text, and inserts a
 * double-clicked name into the code panel. Show sorts and keeps the chapters, then starts a fill
 * that runs on after it returns. Two flags tie the search field to that fill: text changed
 * meanwhile does not start a second one but is picked up when the first ends.
 */
#include "editor/chapter/ui/left/VariablePanel.h"

#include "core/scene/SceneObjectExtensions.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "platform/scene/SceneObject.h"
#include "ui/forms/Inputs.h"

#include <QSet>
#include <algorithm>

namespace Taleon::Editor {

void VariableItemPanel::Describe(Describer<VariableItemPanel>& d) {
    d.Template("UI/ChapterEditor/Variable/pfVariableItemPanel@main");
    d.Bind("ChapterText", &VariableItemPanel::_chapterText);
    d.Bind("VariableText", &VariableItemPanel::_variableText);
    d.OnClick("RowButton", &VariableItemPanel::OnClick);
    d.Created(&VariableItemPanel::Init);
}

void VariableItemPanel::Init(QString chapter, QString variable, Action<QString> onInsert) {
    _variable = std::move(variable);
    _onInsert = std::move(onInsert);
    _chapterText->RenderText(chapter);
    _variableText->RenderText(_variable);
}

void VariableItemPanel::OnClick() {
    const double now = FrameClock::Time();
    // Clicks at 1.0 s and 1.2 s are 0.2 s apart and insert the name; at 1.0 s and 1.3 s or later
    // the second only counts as a new first click.
    if (_lastClick && now - *_lastClick < DOUBLE_CLICK_SECONDS && _onInsert) {
        _onInsert(_variable);
    }
    _lastClick = now;
}

void VariablePanel::Describe(Describer<VariablePanel>& d) {
    d.Inject(&VariablePanel::_uiService);
    d.Bind("VariableContent", &VariablePanel::_container);
    d.Bind("SearchInput", &VariablePanel::_searchInput);
}

void VariablePanel::Show(std::vector<ChapterVariables> variables) {
    TransformExtensions::RemoveAllChildren(_container);
    Owner()->SetActive(true);
    _searchInput->OnTextValueChanged.Unsubscribe(this);
    _searchInput->OnTextValueChanged.Subscribe(this, &VariablePanel::OnSearchChanged);
    // A stable sort keeps entries with the same chapter number in the order they were given.
    std::ranges::stable_sort(variables, {}, &ChapterVariables::Chapter);
    _currentVariables = std::move(variables);
    Fill(QString()).Forget();
}

void VariablePanel::Hide() {
    _searchInput->OnTextValueChanged.Unsubscribe(this);
    Owner()->SetActive(false);
    TransformExtensions::RemoveAllChildren(_container);
}

void VariablePanel::OnDestroy() {
    if (_searchInput) {
        _searchInput->OnTextValueChanged.Unsubscribe(this);
    }
    _codePanel = nullptr;
}

bool VariablePanel::Passes(const QString& name, const QString& search) {
    return search.isEmpty() || name.toLower().contains(search.toLower());
}

Task<> VariablePanel::Fill(QString search) {
    _isRefreshing = true;
    // The loop works on a copy, because a new Show may replace the member while this coroutine is
    // suspended.
    const std::vector<ChapterVariables> chapters = *_currentVariables;
    try {
        for (const ChapterVariables& chapter : chapters) {
            if (!chapter.Variables.isEmpty()) {
                co_await FillChapter(chapter, search);
            }
        }
    } catch (...) {
        // Cleared on failure too, or every later search would only be noted and never start a
        // fill.
        _isRefreshing = false;
        throw;
    }
    // This must come before the call below: with the flag still set, OnSearchChanged would only
    // note the change again. The text is read from the field now, so several edits during one fill
    // cost a single refill with the latest.
    _isRefreshing = false;
    if (_isSearchFieldChanged) {
        _isSearchFieldChanged = false;
        OnSearchChanged(_searchInput->Text());
    }
}

Task<> VariablePanel::FillChapter(ChapterVariables chapter, QString search) {
    QSet<QString> shown;
    std::vector<Task<Ref<VariableItemPanel>>> items;
    for (const QString& name : chapter.Variables) {
        // A name repeated within a chapter gets one row, but the set is new for each call, so a
        // name set in two chapters is listed under both.
        if (!Passes(name, search) || shown.contains(name)) {
            continue;
        }
        shown.insert(name);
        items.push_back(_uiService->CreateAsync<VariableItemPanel>(
            _container, QString::number(chapter.Chapter), name, Action<QString>(Bind(this, &VariablePanel::Insert))));
    }
    for (Task<Ref<VariableItemPanel>>& item : items) {
        co_await item;
    }
}

void VariablePanel::OnSearchChanged(const QString& search) {
    if (_isRefreshing) {
        _isSearchFieldChanged = true;
        return;
    }
    TransformExtensions::RemoveAllChildren(_container);
    if (!_currentVariables) {
        return;
    }
    Fill(search).Forget();
}

void VariablePanel::Insert(const QString& variable) {
    if (_codePanel) {
        _codePanel->InsertAtCurrentPlace("$" + variable);
    }
}

} // namespace Taleon::Editor
