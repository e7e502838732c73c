/*
 * Registers the component so that bundled templates can create it by name.
 */
#include "resources/templates/UniBackSettings.h"

namespace Taleon {

REGISTER_COMPONENT(UniBackSettings);

} // namespace Taleon
