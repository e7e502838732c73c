/*
 * Loads and shows the background of a row for the panels derived from this one, and opens the
 * dialogs that change it. ShowBackground clears the old picture and starts LoadPreview, which
 * hands the content to the derived OnPreviewLoaded; that may pass it to ShowStillOf to turn it
 * into a still. Both asynchronous steps compare a shared generation number, so a result for an
 * earlier background is discarded.
 */
#include "editor/panels/ui/instructions/BaseBacgroundInstructionPanel.h"

#include "editor/panels/ui/content/SelectBackgroundDialog.h"
#include "editor/panels/ui/content/SelectBackgroundElements.h"
#include "editor/script/model/instructions/BackgroundInstructions.h"
#include "editor/script/service/ContentPreviewService.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon::Editor {
bool BaseBacgroundInstructionPanel::IsKnown(const QString& id) const {
    return !id.isEmpty() && _assetDescriptors->GetAsset(id);
}

void BaseBacgroundInstructionPanel::LoadPreview(const QString& id) {
    // The number goes up before the id is checked, so asking for an unknown background also
    // cancels a load under way. For example, A is requested as 1 and B as 2; when A arrives, 1
    // differs from 2 and its content is destroyed.
    const int generation = ++_previewGeneration;
    if (!IsKnown(id)) {
        return;
    }
    const std::optional<ContentViewModel> found = _previewService->GetPanelPreview(id);
    if (!found) {
        return;
    }
    const ContentViewModel& item = *found;
    const auto show = [weak = WeakRef<BaseBacgroundInstructionPanel>(this), generation, type = item.AssetType,
                       id](Ref<SceneObject> content) {
        const Ref<BaseBacgroundInstructionPanel> panel = weak.Lock();
        if (panel && panel->Owner() && panel->_previewGeneration == generation) {
            panel->OnPreviewLoaded(content, type, id);
        } else if (content) {
            content->Destroy();
        }
    };
    // A video has no picture to load: its still is made from the empty preview.
    if (item.AssetType == AssetType::VIDBACK || !item.ContentLoader) {
        _previewService->GetEmptyContent(Action<Ref<SceneObject>>(show));
        return;
    }
    item.ContentLoader().Then(Action<Ref<SceneObject>>(show));
}

// Three ways lead out: without a picture to fill, `done` runs at once; for anything but a video
// the template is updated and `done` follows immediately; for a video both wait for the sprite. If
// that sprite comes too late, `done` is not run at all.
void BaseBacgroundInstructionPanel::ShowStill(const BackgroundPreview& preview, Action<> done) {
    if (!preview.StaticImage) {
        done();
        return;
    }
    if (preview.AssetType != AssetType::VIDBACK) {
        BackgroundUtils::UpdatePreviewTemplate(preview, nullptr);
        done();
        return;
    }
    // The number is read, not raised: the still belongs to the preview already in progress and
    // must lapse together with it.
    const int generation = _previewGeneration;
    BackgroundUtils::TryGetSpriteFromVideoBackground(
        _assetDescriptors->GetAsset(preview.Id),
        [weak = WeakRef<BaseBacgroundInstructionPanel>(this), generation, preview, done](const Ref<Sprite>& sprite) {
            const Ref<BaseBacgroundInstructionPanel> panel = weak.Lock();
            if (!panel || !panel->Owner() || panel->_previewGeneration != generation) {
                // Here `done` is skipped, and with it the cleanup ShowStillOf puts there, so the
                // content has to be destroyed on this path.
                if (preview.Content) {
                    preview.Content->Destroy();
                }
                return;
            }
            BackgroundUtils::UpdatePreviewTemplate(preview, sprite);
            done();
        });
}

void BaseBacgroundInstructionPanel::ShowBackground(const QString& id) {
    // An unknown background shows neither its name nor a preview; the other controls still edit the row.
    _previewShown = false;
    ClearPreview();
    _backgroundText->RenderText(IsKnown(id) ? id : QString());
    LoadPreview(id);
}

// The callback can capture a plain `this`, because ShowStill runs it either before returning or
// while its own callback holds a strong reference to the panel.
void BaseBacgroundInstructionPanel::ShowStillOf(const BackgroundPreview& preview, const Ref<SceneObject>& content) {
    // A video's still is taken once it is made, and only then is the content destroyed.
    ShowStill(preview, [this, content] {
        _previewShown = true;
        if (content) {
            content->Destroy();
        }
    });
}

void BaseBacgroundInstructionPanel::ClearPreview() {
    if (_previewContainer) {
        _previewContainer->SetSprite(nullptr);
    }
    if (_animBackContainer) {
        for (const Ref<SceneObject>& child : _animBackContainer->Children()) {
            child->Destroy();
        }
    }
}

void BaseBacgroundInstructionPanel::OnChangeClick() {
    ShowOverPage("background picker", [this](Action<> closed) {
        _dialogManager->ShowModal<SelectBackgroundDialog>(
            _translator->Message("#selectBackground"), _previewService->GetBackgrounds(),
            Action<ContentViewModel>(Bind(this, &BaseBacgroundInstructionPanel::OnBackgroundChange)), std::move(closed),
            false);
    });
}

void BaseBacgroundInstructionPanel::OpenElements(const QString& id, const ElementSet& shown, const ElementSet& hidden) {
    ShowOverPage("element dialog", [&](Action<> closed) {
        _dialogManager->ShowModal<SelectBackgroundElements>(
            _previewService->RequireAsset(id), shown, hidden,
            Action<ElementSet, ElementSet>(Bind(this, &BaseBacgroundInstructionPanel::OnBackgroundObjectChange)),
            std::move(closed));
    });
}

// This base version drops both sets and only turns input listening back on. A panel that stores
// the elements has to override it.
void BaseBacgroundInstructionPanel::OnBackgroundObjectChange(const ElementSet& /*shown*/,
                                                             const ElementSet& /*hidden*/) {
    ListenInput(true);
}

} // namespace Taleon::Editor
