#pragma once

#include "game/catalog/ui/common/BookButton.h"
#include "game/catalog/ui/page/ChapterSelectDialog.h"
#include "game/support/GameTest.h"

namespace Taleon {

/// The whole game, with what it takes to move about the home screen's book panels.
class CatalogTest : public GameTest {
protected:
    using Json = StandIn::Json;

    static constexpr int LIGHTHOUSE = 1;
    static constexpr int AURORA = 2;
    static constexpr int ANNOUNCED_BOOK = 8;

    void GoHome() {
        StartAtHome();
        WaitFor("pfCatalogBookPanel");
        Step(0.5);
    }

    /// The books of the tiles of that path, in order.
    static std::vector<int> BooksOf(const QString& path) {
        std::vector<int> ids;
        for (const Ref<SceneObject>& tile : FindAll(path)) {
            ids.push_back(tile->GetComponent<BookButton>()->BookId());
        }
        return ids;
    }

    /// Taps the book's tile in whichever panel is shown.
    void OpenBook(int bookId, const QString& tiles = "pfCatalogBookPanel") {
        Ref<SceneObject> found;
        WaitFor("the book's tile", [&] {
            for (const Ref<SceneObject>& tile : FindAll(tiles)) {
                if (!found && tile->GetComponent<BookButton>()->BookId() == bookId) {
                    found = tile;
                }
            }
            return bool(found);
        });
        Tap(found);
        WaitForDialog<ChapterSelectDialog>();
        Step(0.5);
    }

    void ClosePage() {
        Tap("pfChapterSelectPopup/CloseButton");
        WaitUntilClosed<ChapterSelectDialog>();
    }

    void OpenTab(const QString& toggle, const QString& awaited) {
        Tap(toggle);
        WaitFor(awaited);
        Step(1);
    }
};

} // namespace Taleon
