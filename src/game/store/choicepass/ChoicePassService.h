#pragma once

#include "core/ioc/Injection.h"
#include "game/store/choicepass/ChoicePass.h"
#include "platform/async/Task.h"
#include "platform/base/Event.h"

namespace Taleon {

class GameApiClient;

/// Holds the player's choice passes, and relays the reader's swipe between an answer's price and its pass.
class ChoicePassService : public Object {
public:
    static void Describe(Injections<ChoicePassService>& d);

    /// Loads the passes; a failure leaves them as they were.
    Task<> Init();
    const std::vector<Ref<ChoicePass>>& Passes() const { return _passes; }
    void SetPasses(std::vector<Ref<ChoicePass>> passes) { _passes = std::move(passes); }
    /// Counts a pass that the server has just awarded at once, and reloads in the background to learn its id.
    void Grant(const Ref<ChoicePass>& pass);

    /// The book's own pass before a universal one; null when there is neither.
    Ref<ChoicePass> GetPassForBook(int bookId) const;
    int GetPassCountForBook(int bookId) const;

    void SwipeOnDmd() const { OnSwipeChoiceType(DiamondShopPanelState::DIAMONDS); }
    void SwipeOnCP() const { OnSwipeChoiceType(DiamondShopPanelState::CHOICE_PASS); }
    Event<DiamondShopPanelState> OnSwipeChoiceType;

private:
    Task<> ReloadQuietly();

    Ref<GameApiClient> _api;
    std::vector<Ref<ChoicePass>> _passes;
};

} // namespace Taleon
