/*
 * Loads the player's profile and favourites through the API client and toggles favourites. A
 * toggle edits the loaded list first and then sends the whole content, so `IsFavouriteBook`
 * already shows the change while the request runs.
 */
#include "game/player/service/PlayerProfileService.h"

#include "game/player/api/PlayerProfileEndpoint.h"

namespace Taleon {

void PlayerProfileService::Describe(Injections<PlayerProfileService>& d) {
    d.Inject(&PlayerProfileService::_apiClient);
}

Task<> PlayerProfileService::UpdateProfile() {
    _profile = co_await _apiClient->PlayerProfile()->Get(AccountType::FACEBOOK);
}

Task<> PlayerProfileService::UpdateProfileContent() {
    const auto content = co_await _apiClient->PlayerProfile()->LoadProfileContent();
    // An empty content stands in for a null answer, so the toggle has a list to edit.
    _content = content ? content : New<Taleon::PlayerProfileContent>();
}

bool PlayerProfileService::IsFavouriteBook(int bookId) const {
    return _content && std::ranges::count(_content->FavouriteBooks, bookId) > 0;
}

Task<bool> PlayerProfileService::ChangeFavouriteStatus(int bookId) {
    if (!_content) {
        co_await UpdateProfileContent();
    }

    // This reference keeps the undo on the list that was edited, even if a reload replaces
    // `_content` during the request.
    const auto content = _content;
    std::vector<int>& books = content->FavouriteBooks;
    const std::ptrdiff_t place = std::ranges::find(books, bookId) - books.begin();
    const bool wasFavourite = std::erase(books, bookId) > 0;
    if (!wasFavourite) {
        books.push_back(bookId);
    }

    try {
        co_await _apiClient->PlayerProfile()->UpdateProfileContent(*content);
    } catch (...) {
        // Only this book is put back: another change may have been made meanwhile.
        std::erase(books, bookId);
        if (wasFavourite) {
            // Taking 5 from [3, 5, 8] gives place 1, where it returns; if the list has become
            // shorter than that, it goes to the end.
            books.insert(books.begin() + std::min(place, std::ssize(books)), bookId);
        }
        throw;
    }
    OnChangeFavouriteBook();
    co_return !wasFavourite;
}

} // namespace Taleon
