#pragma once

#include "core/api/ApiException.h"
#include "game/story/screen/DownloadMeter.h"
#include "ui/Controller.h"

namespace Taleon {

class AssetManager;
class BookService;

/// What the reader sees while a chapter is prepared: the book's cover and title, and the step or the download that is
/// under way.
class LoadingScreenViewPanel final : public Component {
public:
    static constexpr auto LOGO = "txLogo";

    static void Describe(Describer<LoadingScreenViewPanel>& d);
    void Init(int bookId, const Ref<Sprite>& cover);

    void UpdateTaskTitle(const QString& taskName) { SetLoadingText("#g" + taskName); }
    void UpdateDownloadSize(float sizeMb) { _download.SizeMb = sizeMb; }
    void UpdateProgress(float bytes);
    void UpdateRetrying(bool retrying, ServerTrouble trouble);
    /// The chapter waits for the server to take the saves that the device keeps, which may take long.
    void ShowWaitingForKept(bool waiting);

private:
    /// The book's title art, which keeps clear of the lines below it however many they are.
    Task<> ShowBookTitle();
    void SetLoadingText(const QString& text);
    void ShowRetry(bool retrying);
    void UpdateLogo();
    /// While the chapter waits on the server, the reader may go back to the book's page at once.
    void ShowWayBack();
    void OnBack();

    Ref<UIService> _uiService;
    Ref<IL10nService> _l10n;
    Ref<AssetManager> _assetManager;
    Ref<BookService> _bookService;
    Ref<SceneObject> _coverContainer;
    Ref<SceneObject> _titleContainer;
    Ref<Slider> _progressBar;
    Ref<SceneObject> _retryTitle;
    Ref<UILabel> _retryMessage;
    Ref<UILabel> _retryCountText;
    Ref<UILabel> _infoText;
    Ref<Image> _logo;
    Ref<SceneObject> _keptText;
    Ref<SceneObject> _backButton;
    int _bookId = 0;
    bool _retrying = false;
    bool _waitingForKept = false;
    DownloadMeter _download;
    int _retryCount = 0;
};

} // namespace Taleon
