/*
 * Keeps the list of passes in memory and answers from it which pass a book can use and how many
 * there are. The list is replaced as a whole by a load and grows by one on a grant, which then
 * starts a load of its own.
 */
#include "game/store/choicepass/ChoicePassService.h"

#include "core/logging/LoggerFactory.h"
#include "game/store/choicepass/ChoicePassEndpoint.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<ChoicePassService>();

}

void ChoicePassService::Describe(Injections<ChoicePassService>& d) {
    d.Inject(&ChoicePassService::_api);
}

Task<> ChoicePassService::Init() {
    // The list is assigned only after the answer has arrived, so a request that throws does not
    // touch it.
    _passes = co_await _api->ChoicePass()->GetAll();
}

void ChoicePassService::Grant(const Ref<ChoicePass>& pass) {
    // The pass is added before the reload starts, so counts include it at once. The reload
    // replaces the whole list, so the local copy does not stay beside the server's.
    _passes.push_back(pass);
    ReloadQuietly().Forget();
}

Task<> ChoicePassService::ReloadQuietly() {
    try {
        co_await Init();
    } catch (const std::exception& failure) {
        // The granted pass stays in the list when the reload fails, still with the id it was given
        // locally.
        LOG->Warn("Choice passes were not reloaded after a grant", failure);
    }
}

Ref<ChoicePass> ChoicePassService::GetPassForBook(int bookId) const {
    auto found = std::ranges::find_if(_passes, [&](const auto& pass) { return pass->BookId == bookId; });
    if (found == _passes.end()) {
        found = std::ranges::find_if(_passes, [](const auto& pass) { return pass->Type == ChoicePassType::UNIVERSAL; });
    }
    return found == _passes.end() ? nullptr : *found;
}

// Counts the book's own passes and the universal ones together: one pass for book 7 and two
// universal ones give 3 for book 7, and 2 for a book without its own.
int ChoicePassService::GetPassCountForBook(int bookId) const {
    return int(std::ranges::count_if(
        _passes, [&](const auto& pass) { return pass->BookId == bookId || pass->Type == ChoicePassType::UNIVERSAL; }));
}

} // namespace Taleon
