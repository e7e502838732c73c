#pragma once

#include "ui/Controller.h"

namespace Taleon {

class BookService;
class PlayerProfileService;
class PlayerService;
class ProgressService;

/// The profile tab: who the player is, how much they have read, and their favourite books.
class ProfilePanel final : public Component {
public:
    static void Describe(Describer<ProfilePanel>& d);

    void Init();

private:
    Task<> FillPlayerInfo();
    /// Downloads it at most once a run.
    Task<Ref<Sprite>> DownloadPhoto(QString url);
    void FillStatistics();
    void ReFillFavouriteBooks();
    void OnCopyIDClick();

    Ref<ProgressService> _progressService;
    Ref<BookService> _bookService;
    Ref<UIService> _uiService;
    Ref<PlayerService> _playerService;
    Ref<PlayerProfileService> _profileService;
    Ref<DialogManager> _dialogs;
    Ref<Image> _playerPhoto;
    Ref<UILabel> _playerName;
    Ref<UILabel> _idValue;
    Ref<SceneObject> _statisticsContainer;
    Ref<SceneObject> _favouritesBlock;
    Ref<SceneObject> _favouritesContainer;
};

/// One number of the reader's statistics, with its title.
class ProfileStatisticPanel final : public Component {
public:
    static void Describe(Describer<ProfileStatisticPanel>& d);

    void Init(const QString& title, int value);

private:
    Ref<UILabel> _title;
    Ref<UILabel> _value;
};

} // namespace Taleon
