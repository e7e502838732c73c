#pragma once

#include "game/catalog/ui/common/BookButton.h"

namespace Taleon {

/// A book's tile that is only a cover, which its creator has loaded already.
class ProfileBookPanel final : public BookButton {
public:
    static void Describe(Describer<ProfileBookPanel>& d);

    Task<> Init(int bookId, Ref<Sprite> cover);

private:
    Ref<UIService> _uiService;
};

} // namespace Taleon
