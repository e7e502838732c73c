#pragma once

namespace Taleon {

/// The panels between which the home screen's bottom bar switches.
enum class HomePanelType { SHOP, HOME, LIBRARY, GIFT, GALLERY, PROFILE, FORTUNE_WHEEL };

} // namespace Taleon
