#pragma once

#include "editor/panels/ui/content/ContentPickerDialog.h"

namespace Taleon::Editor {

class ContentItemPanel;

/// The modal picker of one content item: a tile per item, filtered by the bar above them.
class SelectContentDialog final : public ContentPickerDialog {
public:
    static void Describe(Describer<SelectContentDialog>& d);
    void Init(const QString& title, const ContentPreview& content, Action<ContentViewModel> callback, Action<> onClose,
              bool readOnly);

    /// Rereads the filter bar and lays the tiles out again.
    void OnTagPanelChange() override;

    const std::vector<Ref<ContentItemPanel>>& Panels() const { return _panels; }

private:
    void Start() override;
    Task<> CreateItems();
    void OnSelect(const ContentViewModel& item);

    Action<ContentViewModel> _callback;
    std::vector<Ref<ContentItemPanel>> _panels;
};

} // namespace Taleon::Editor
