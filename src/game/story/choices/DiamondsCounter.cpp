/*
 * Creates the panel, sets its editor flag and only then refreshes its counts. Its own top right
 * corner is the pivot, held 32 units left of the container's corner and 15 below.
 */
#include "game/story/choices/DiamondsCounter.h"

#include "game/store/shop/DiamondShopPanel.h"

namespace Taleon {

Task<Ref<DiamondShopPanel>> CreateDiamondsCounter(Ref<UIService> ui, Ref<SceneObject> container, int bookId,
                                                  bool isEditor) {
    const auto counter = co_await ui->CreateAsync<DiamondShopPanel>(container, bookId);
    counter->IsEditor = isEditor;
    counter->UpdateCounts();
    counter->Owner()->SetAnchors({1, 1}, {1, 1});
    counter->Owner()->SetPivot({1, 1});
    counter->Owner()->SetAnchoredPosition({-32, -15});
    co_return counter;
}

} // namespace Taleon
