#pragma once

#include "core/api/ApiException.h"
#include "game/story/screen/DownloadMeter.h"
#include "ui/Controller.h"

namespace Taleon {

class AssetManager;

/// What the reader sees while a chapter is prepared: the book's cover, and the step or the download that is under way.
class LoadingScreenViewPanel final : public Component {
public:
    static constexpr auto LOGO = "txLogo";

    static void Describe(Describer<LoadingScreenViewPanel>& d);
    void Init(int bookId, const Ref<Sprite>& cover);

    void UpdateTaskTitle(const QString& taskName) { SetLoadingText("#g" + taskName); }
    void UpdateDownloadSize(float sizeMb) { _download.SizeMb = sizeMb; }
    void UpdateProgress(float bytes);
    void UpdateRetrying(bool retrying, ServerTrouble trouble);

private:
    void SetLoadingText(const QString& text);
    void ShowRetry(bool retrying);
    void UpdateLogo();

    Ref<UIService> _uiService;
    Ref<IL10nService> _l10n;
    Ref<AssetManager> _assetManager;
    Ref<SceneObject> _coverContainer;
    Ref<Slider> _progressBar;
    Ref<SceneObject> _retryTitle;
    Ref<UILabel> _retryMessage;
    Ref<UILabel> _retryCountText;
    Ref<UILabel> _infoText;
    Ref<Image> _logo;
    DownloadMeter _download;
    int _retryCount = 0;
};

} // namespace Taleon
