/*
 * Turns the loaded content of a background preview into what the preview shows, then disposes of
 * that content. UpdatePreview picks the path by asset type: pictures and videos end as a bordered
 * sprite in the static image, while other kinds have their animated object moved into the
 * preview's container. The video still arrives asynchronously, so the static path reports its end
 * through a callback. In both paths the content must outlive the step that reads from it.
 */
#include "editor/script/ui/BackgroundUtils.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "core/scene/SpriteUtils.h"
#include "editor/base/config/EditorConfig.h"
#include "editor/script/model/instructions/BackgroundInstructions.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/SceneObject.h"
#include "resources/ResourceService.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/catalogue/AssetMetaDescriptor.h"
#include "resources/previews/VideoPreviewerService.h"
#include "resources/templates/UniBackSettings.h"

namespace Taleon::Editor::BackgroundUtils {
namespace {

bool IsStaticKind(AssetType type) {
    return type == AssetType::BACKGROUND || type == AssetType::VIDBACK;
}

void Run(const Action<>& callback) {
    if (callback) {
        callback();
    }
}

} // namespace

void AttachToParent(const Ref<SceneObject>& background) {
    if (const Ref<SceneObject> parent = background->Parent()) {
        UpdateAnimBackTransorm(background, CalculateScale(*background, *parent));
    }
}

float CalculateScale(const SceneObject& background, const SceneObject& parent) {
    // Only the larger sides are compared: a 1000 by 500 background in a 300 by 400 parent gets 400
    // / 1000 = 0.4 and is drawn 400 by 200. A background without size keeps scale 1, which avoids
    // a division by zero.
    const float backgroundSide = std::max(background.Width(), background.Height());
    return backgroundSide > 0 ? std::max(parent.Width(), parent.Height()) / backgroundSide : 1;
}

void UpdateAnimBackTransorm(const Ref<SceneObject>& background, float scale) {
    background->SetAnchoredPosition({0, 0});
    background->SetLocalScale({scale, scale});
}

void UpdatePreview(const BackgroundPreview& preview) {
    if (IsStaticKind(preview.AssetType)) {
        // The content is destroyed in the callback and not right after the call, because a video's
        // still may come later and UpdatePreviewTemplate then looks for the image inside the
        // content. The lambda holds its own reference until then.
        GenerateBackgroundTemplate(preview, [content = preview.Content] {
            if (content) {
                content->Destroy();
            }
        });
        return;
    }
    // This has to run before the destruction below, since it moves the animated object out of the
    // content, which would otherwise take the object with it.
    GenerateAnimBackground(preview);
    if (preview.Content) {
        preview.Content->Destroy();
    }
}

void GenerateBackgroundTemplate(const BackgroundPreview& preview, Action<> callback) {
    if (!preview.StaticImage) {
        // The callback runs even when there is nothing to fill, because UpdatePreview relies on it
        // to destroy the content.
        Run(callback);
        return;
    }
    if (preview.AssetType == AssetType::VIDBACK) {
        const auto descriptor =
            preview.Id.isEmpty() ? nullptr : AppContext::Resolve<AssetDescriptorAccess>()->GetAsset(preview.Id);
        if (!descriptor) {
            Run(callback);
            return;
        }
        TryGetSpriteFromVideoBackground(descriptor, [preview, callback](const Ref<Sprite>& sprite) {
            UpdatePreviewTemplate(preview, sprite);
            Run(callback);
        });
        return;
    }
    // Without a sprite of its own, a plain background uses the one that the content's image
    // already holds.
    UpdatePreviewTemplate(preview, nullptr);
    Run(callback);
}

Ref<SceneObject> GenerateAnimBackground(const BackgroundPreview& preview) {
    const Ref<SceneObject> container = preview.Content ? preview.Content->FindDescendant(ANIM_CONTAINER_NAME) : nullptr;
    // Only the container's first child is taken; with no container, no child or no target, nothing
    // moves and the result is null.
    if (!container || container->ChildCount() == 0 || !preview.AnimContainer) {
        return nullptr;
    }
    // The content is destroyed once the preview is made, so its animated object moves over instead of a copy.
    const Ref<SceneObject> copy = container->GetChild(0);
    copy->SetParent(preview.AnimContainer);
    copy->SetAnchoredPosition({0, 0});
    copy->SetRotation(0);
    for (const Ref<Animator>& animator : copy->GetComponentsInChildren<Animator>(true)) {
        animator->SetEnabled(false);
    }
    UpdateElements(preview, copy);
    AttachToParent(copy);
    return copy;
}

void UpdateElements(const Ref<SceneObject>& background, const BaseBackgroundInstruction* instruction) {
    const Ref<UniBackSettings> settings =
        background ? background->GetComponentInChildren<UniBackSettings>(true) : nullptr;
    if (!settings || !instruction || settings->HiddenElements.IsEmpty()) {
        return;
    }
    for (const auto& [name, element] : settings->HiddenElements) {
        if (!element) {
            continue;
        }
        // A name listed as both hidden and shown ends hidden, as this test comes first.
        if (instruction->Hidden.Contains(name)) {
            element->SetActive(false);
        } else if (instruction->Shown.Contains(name)) {
            element->SetActive(true);
        }
    }
}

void UpdateElements(const BackgroundPreview& preview, const Ref<SceneObject>& background) {
    if (preview.Instruction) {
        UpdateElements(background, preview.Instruction.Get());
    }
}

Task<Ref<Sprite>> TryGetSpriteFromVideoBackground(Ref<AssetMetaDescriptor> descriptor) {
    if (!descriptor || descriptor->Type != AssetType::VIDBACK) {
        co_return nullptr;
    }
    const QString address = co_await AppContext::Resolve<EditorConfig>()->GetResourceUrl(descriptor->Path);
    // An unknown address falls back to the default background's sprite, and to null if that asset
    // is not found either.
    if (address.isEmpty()) {
        const auto fallback = AppContext::Resolve<AssetDescriptorAccess>()->GetAsset(DEFAULT_BACK);
        co_return fallback ? co_await AppContext::Resolve<ResourceService>()->LoadSpriteAsync(fallback->ResourcePath())
                           : nullptr;
    }
    co_return co_await AppContext::Resolve<VideoPreviewerService>()->GetSpritePreview(address);
}

void TryGetSpriteFromVideoBackground(Ref<AssetMetaDescriptor> descriptor, Action<Ref<Sprite>> onLoaded) {
    // The lambda captures nothing and takes both values as parameters, so they live in the
    // coroutine's frame. Captures would die with the temporary lambda while the still is loading.
    [](Ref<AssetMetaDescriptor> video, Action<Ref<Sprite>> loaded) -> Task<> {
        loaded(co_await TryGetSpriteFromVideoBackground(std::move(video)));
    }(std::move(descriptor), std::move(onLoaded));
}

void UpdatePreviewTemplate(const BackgroundPreview& preview, const Ref<Sprite>& sprite) {
    try {
        const Ref<SceneObject> holder =
            preview.Content ? preview.Content->FindDescendant(STATIC_CONTAINER_NAME) : nullptr;
        const Ref<Image> image = holder ? holder->GetComponent<Image>() : nullptr;
        // A null sprite leaves the holder's own picture in place, and the bordered copy below is
        // made from whichever of the two is there. Without a holder image the static picture is
        // cleared.
        if (image && sprite) {
            image->SetSprite(sprite);
        }
        preview.StaticImage->SetSprite(image ? SpriteUtils::CreateBordered(image->GetSprite()) : nullptr);
        preview.StaticImage->SetPreserveAspect(true);
    } catch (const Exception& failure) {
        // A preview without its picture is still usable.
        LoggerFactory::GetLogger("BackgroundUtils")->Warn("background preview without picture: " + failure.Message());
    }
}

} // namespace Taleon::Editor::BackgroundUtils
