#pragma once

#include "ui/Controller.h"

namespace Taleon {

class AssetManager;

/// The base of the pictures that fill the screen behind a panel of the safe area.
class CoverLayer : public Component {
public:
    static void Describe(Describer<CoverLayer>& d);

    /// Makes one, directly behind the safe area.
    template <class T>
    static Task<Ref<T>> CreateCover(Ref<UIService> ui, Ref<ScreenStructureManager> structure) {
        const Ref<T> cover = co_await ui->CreateAsync<T>(UiModel::Create<T>());
        structure->AttachToFullScreen(cover->Owner(), ScreenStructureManager::DEFAULT_DEPTH + 1);
        co_return cover;
    }

    void Close() { _animator->SetTrigger("close"); }

protected:
    Ref<Animator> _animator;
};

/// The start-up's picture: our own until a book's cover has arrived, with the logo in front.
class WelcomeCoverPanelNew final : public CoverLayer {
public:
    static void Describe(Describer<WelcomeCoverPanelNew>& d);

    void ChangeCover(const Ref<Sprite>& sprite);
    /// Fades the logo of the interface language in.
    void UpdateLogo();

private:
    void Start() override { UpdateLogo(); }

    Ref<AssetManager> _assetManager;
    Ref<IL10nService> _l10n;
    Ref<Image> _cover;
    Ref<Image> _logo;
    Ref<SceneObject> _logoGroup;
};

/// The sky behind the choice of a first book.
class FirstChoiceCoverDialogNew final : public CoverLayer {
public:
    static void Describe(Describer<FirstChoiceCoverDialogNew>& d);
};

} // namespace Taleon
