#pragma once

#include "game/catalog/ui/common/CustomTab.h"

namespace Taleon {

/// A tab with a book's title, which ignores taps while it is selected.
class TabBookMenu final : public CustomTab {
public:
    static void Describe(Describer<TabBookMenu>& d);

    void Init(const QString& bookTitle, Action<> onClick);

private:
    void OnClick();
};

} // namespace Taleon
