#pragma once

#include "editor/script/model/ContentPreview.h"
#include "ui/Controller.h"

namespace Taleon::Editor {

class ContentItemPanel;
class TagsPanel;

/// The modal picker of one content item: a tile per item, filtered by the bar above them. Read-only, it only browses.
/// Its close callback runs before its selection callback.
class SelectContentDialog final : public Component {
public:
    static void Describe(Describer<SelectContentDialog>& d);
    void Init(const QString& title, const ContentPreview& content, Action<ContentViewModel> callback, Action<> onClose,
              bool readOnly);

    void OnCloseClick() { Close(); }
    /// Rereads the filter bar and lays the tiles out again.
    void OnTagPanelChange();

    const std::vector<Ref<ContentItemPanel>>& Panels() const { return _panels; }

private:
    void Start() override;
    Task<> CreateItems();
    void OnSelect(const ContentViewModel& item);
    void Close();

    Ref<UIService> _uiService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<SceneObject> _content;
    Ref<SceneObject> _tagsContainer;
    Ref<UILabel> _titleText;
    QString _title;
    Action<ContentViewModel> _callback;
    Action<> _onClose;
    bool _readOnly = false;
    Ref<TagsPanel> _tagsPanel;
    std::optional<ContentPreview> _contentPreview;
    std::vector<Ref<ContentItemPanel>> _panels;
};

} // namespace Taleon::Editor
