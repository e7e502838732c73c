#pragma once

#include "editor/script/model/ContentPreview.h"
#include "ui/Controller.h"

namespace Taleon::Editor {

class TagsPanel;

/// The frame of a modal content picker: its title, the filter bar above the items, and the close button. A read-only
/// picker only browses. Its close callback runs before its selection callback.
class ContentPickerDialog : public Component {
public:
    static void Describe(Describer<ContentPickerDialog>& d);

    void OnCloseClick() { Close(); }
    /// Rereads the filter bar and shows only the items it lets through.
    virtual void OnTagPanelChange() = 0;

protected:
    void Open(const QString& title, const ContentPreview& content, Action<> onClose, bool readOnly);
    /// The filter bar over the content's tags, newest first.
    Task<> CreateTagsPanel();
    /// Closes the picker for a choice; false, leaving it open, when it is read-only.
    bool CloseForChoice();
    void Close();

    Ref<UIService> _uiService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<SceneObject> _content;
    Ref<SceneObject> _tagsContainer;
    Ref<UILabel> _titleText;
    QString _title;
    Action<> _onClose;
    bool _readOnly = false;
    Ref<TagsPanel> _tagsPanel;
    std::optional<ContentPreview> _contentPreview;
};

} // namespace Taleon::Editor
