#pragma once

#include "editor/panels/ui/instructions/RowPanel.h"
#include "editor/script/model/ContentPreview.h"
#include "editor/script/ui/BackgroundUtils.h"

namespace Taleon {
class AssetDescriptorAccess;
} // namespace Taleon

namespace Taleon::Editor {

class ContentPreviewService;
class ElementSet;

/// What the panels of background rows share: the preview of the row's background, the background picker and the
/// element dialog. A preview that arrives once the panel is gone, or after another background was asked for, is
/// destroyed unseen; a picker or dialog that cannot open gives the keyboard back to the code page and logs why.
class BaseBacgroundInstructionPanel : public RowPanel {
public:
    /// Opens the background picker; its choice goes to OnBackgroundChange.
    void OnChangeClick();
    virtual void OnBackgroundChange(const ContentViewModel& item) = 0;
    /// Whether the preview of the latest background asked for is shown.
    bool PreviewShown() const { return _previewShown; }

protected:
    template <class Panel>
    static void DescribeBackground(Describer<Panel>& d, const QString& templateName) {
        d.Template(templateName);
        d.Inject(&Panel::_previewService, &Panel::_dialogManager, &Panel::_assetDescriptors, &Panel::_translator);
        d.Bind("ImagePreview", &Panel::_previewContainer);
        d.Bind(BackgroundUtils::ANIM_CONTAINER_NAME, &Panel::_animBackContainer);
        d.OnClick("ChangeButton", &Panel::OnChangeClick);
        d.Created(&Panel::Init);
    }

    /// The row's canonical line.
    virtual QString Line() const = 0;
    /// Hands the line to the row.
    void InvokeCallback() const { Write(Line()); }

    /// Whether the catalogue knows the background.
    bool IsKnown(const QString& id) const;

    /// Loads the preview content of a known background and hands it to OnPreviewLoaded; an unknown id loads nothing.
    void LoadPreview(const QString& id);
    /// Gets the loaded content, which it owns; called only while the panel lives and the background is the latest.
    virtual void OnPreviewLoaded(const Ref<SceneObject>& content, AssetType type, const QString& id) = 0;
    /// Puts the still of a static background or video into the preview picture, then runs `done`; a still that comes
    /// too late destroys the content instead.
    void ShowStill(const BackgroundPreview& preview, Action<> done);
    /// Names the background, if the catalogue knows it, and loads its preview afresh.
    void ShowBackground(const QString& id);
    /// Puts the still of a static background or video into the picture; then the preview is shown and `content` goes.
    void ShowStillOf(const BackgroundPreview& preview, const Ref<SceneObject>& content);
    /// Empties the picture and removes the animated copy.
    void ClearPreview();
    /// Opens the element dialog on copies of the sets; Save hands them to OnBackgroundObjectChange.
    void OpenElements(const QString& id, const ElementSet& shown, const ElementSet& hidden);
    virtual void OnBackgroundObjectChange(const ElementSet& shown, const ElementSet& hidden);

    Ref<ContentPreviewService> _previewService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<AssetDescriptorAccess> _assetDescriptors;
    Ref<IL10nService> _translator;
    Ref<Image> _previewContainer;
    Ref<SceneObject> _animBackContainer;
    Ref<UILabel> _backgroundText;
    bool _previewShown = false;

private:
    /// Counts the previews asked for: only the latest is shown.
    int _previewGeneration = 0;
};

} // namespace Taleon::Editor
