/*
 * Fills the profile tab from the player, profile, progress and book services. Init starts three
 * independent parts: the player's details, the statistics and the favourites. Only the favourites
 * are filled again later, whenever the profile service reports a change. The photo arrives last,
 * through a cache in the profile service that outlives this panel.
 */
#include "game/home/profile/ProfilePanel.h"

#include "core/l10n/LangUtils.h"
#include "core/scene/SceneObjectExtensions.h"
#include "core/settings/SettingsData.h"
#include "game/books/service/BookService.h"
#include "game/catalog/ui/home/CatalogBookPanel.h"
#include "game/common/DialogManagerHelper.h"
#include "game/player/service/PlayerProfileService.h"
#include "game/player/service/PlayerService.h"
#include "game/player/service/ProgressService.h"
#include "platform/device/Application.h"
#include "resources/download/AssetLoader.h"

namespace Taleon {

namespace {

constexpr auto PHOTO_ID = "photo";

} // namespace

void ProfilePanel::Describe(Describer<ProfilePanel>& d) {
    using T = ProfilePanel;
    d.Template("UI/Panel/Home/Profile/pfProfilePanel@embededsync");
    d.Inject(&T::_progressService, &T::_bookService, &T::_uiService, &T::_playerService, &T::_profileService,
             &T::_dialogs);
    d.Bind("PlayerPhoto", &T::_playerPhoto);
    d.Bind("PlayerName", &T::_playerName);
    d.Bind("PlayerId", &T::_idValue);
    d.Bind("StatisticsContainer", &T::_statisticsContainer);
    d.Bind("FavouritesBlock", &T::_favouritesBlock);
    d.Bind("FavouritesContainer", &T::_favouritesContainer);
    d.OnClick("CopyIdButton", &T::OnCopyIDClick);
    d.Created(&T::Init);
}

void ProfilePanel::Init() {
    FillPlayerInfo();
    FillStatistics();
    ReFillFavouriteBooks();
    _profileService->OnChangeFavouriteBook.Subscribe(this, &ProfilePanel::ReFillFavouriteBooks);
}

Task<> ProfilePanel::FillPlayerInfo() {
    _idValue->RenderText(QString::number(_playerService->Player()->Id));
    const Ref<PlayerProfile> profile = _profileService->PlayerProfile();
    // Without a profile the name is hidden and the method ends, but the id above is already shown,
    // since it comes from the player and not the profile.
    _playerName->Owner()->SetActive(bool(profile));
    if (!profile) {
        co_return;
    }
    _playerName->RenderText(profile->FirstName + ' ' + profile->LastName);
    if (!profile->Photo.isEmpty()) {
        const Ref<Sprite> photo = co_await DownloadPhoto(profile->Photo);
        // Tested after the wait: the download may have given no sprite, and the image may have
        // gone with the panel.
        if (photo && _playerPhoto) {
            _playerPhoto->SetSprite(photo);
        }
    }
}

Task<Ref<Sprite>> ProfilePanel::DownloadPhoto(QString url) {
    // A null sprite leaves the cache empty, so the next call tries the download again; a loaded
    // one is returned from then on without a loader.
    if (!_profileService->CachedPhoto) {
        const auto loader = Owner()->AddComponent<AssetLoader>();
        // Removes the temporary loader component on every way out of this block, including an
        // exception from Load.
        const Finally done([loader] { loader->DestroyComponent(); });
        const AssetLoadResult result = co_await loader->AddSprite(PHOTO_ID, url)->AppendRandomParam(false)->Load();
        _profileService->CachedPhoto = result.GetSprite(PHOTO_ID);
    }
    co_return _profileService->CachedPhoto;
}

void ProfilePanel::FillStatistics() {
    const auto add = [this](const QString& title, int value) {
        _uiService->CreateAsync<ProfileStatisticPanel>(_statisticsContainer, title, value);
    };
    add("#booksStarted", _progressService->BookProgressMap().Count());
    add("#chaptersFinished", _progressService->GetReadedChaptersCount());
    // The day of the install counts as the first: 0 days since then shows 1, and 6 days show 7.
    add("#daysInGame", _playerService->GetDaysSinceInstall() + 1);
}

void ProfilePanel::ReFillFavouriteBooks() {
    // This also runs on each change of the favourites, so the old tiles must go first or every
    // book would be listed again.
    TransformExtensions::RemoveAllChildren(_favouritesContainer);
    // Lower-cased because the comparison with the book's language name below is case-sensitive.
    const QString currentLang = SettingsData::Lang().toLower();
    for (const Ref<Book>& book : _bookService->GetBooks()) {
        // A favourite in another language is left out here but stays a favourite, so it returns
        // once the language is switched and the list is filled again.
        if (_profileService->IsFavouriteBook(book->Id) &&
            LangUtils::GetName(LangUtils::GetLangByBook(book->Language)) == currentLang) {
            _uiService->CreateAsync<CatalogBookPanel>(_favouritesContainer, book);
        }
    }
    _favouritesBlock->SetActive(_favouritesContainer->ChildCount() > 0);
}

void ProfilePanel::OnCopyIDClick() {
    // Copies what the label shows, which FillPlayerInfo set from the player's id, so the copied
    // text and the visible one agree.
    Application::SetClipboard(_idValue->Text());
    DialogManagerHelper::ShowAlert(_dialogs, "", "#copyPlayerId");
}

void ProfileStatisticPanel::Describe(Describer<ProfileStatisticPanel>& d) {
    d.Template("UI/Panel/Home/Profile/pfStatisticItem@embededsync");
    d.Bind("StatisticTitle", &ProfileStatisticPanel::_title);
    d.Bind("StatisticValue", &ProfileStatisticPanel::_value);
    d.Created(&ProfileStatisticPanel::Init);
}

// The arguments match those that FillStatistics passes to CreateAsync after the container: first
// the title, then the number.
void ProfileStatisticPanel::Init(const QString& title, int value) {
    _title->SetText(title);
    _value->RenderText(QString::number(value));
}

} // namespace Taleon
