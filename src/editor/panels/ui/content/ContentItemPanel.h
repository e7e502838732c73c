#pragma once

#include "editor/script/model/ContentPreview.h"
#include "ui/Controller.h"

namespace Taleon::Editor {

/// One tile of a picker: the preview of its item, and a click that hands the item on. A tile may be given another
/// item at any time; a preview that arrives for an item it no longer holds is thrown away.
class ContentItemPanel final : public Component {
public:
    static constexpr auto TEMPLATE = "UI/ChapterEditor/pfContentItemPanel.prefab@main";

    static void Describe(Describer<ContentItemPanel>& d);

    void SetContent(const ContentViewModel& content, Action<ContentViewModel> callback);
    void ClearContent();
    void OnClick();

    const std::optional<ContentViewModel>& Content() const { return _content; }

private:
    void OnPreview(int generation, const Ref<SceneObject>& preview);

    std::optional<ContentViewModel> _content;
    Action<ContentViewModel> _callback;
    /// Counts the items given, so that a late preview can tell whether it is still wanted.
    int _generation = 0;
};

} // namespace Taleon::Editor
