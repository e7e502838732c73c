#pragma once

#include "engine/instruction/BlockInstruction.h"
#include "engine/state/ProductsGroup.h"
#include "platform/base/Ref.h"

namespace Taleon::ScriptProductParser {

/// The paid options and "inventory" calls outside conditions; the first mention of a product wins.
/// Without `engine`, parameters are evaluated as at the start of a book.
Ref<ProductsGroup> GetProducts(const Ref<BlockInstruction>& script, const StoryEngine* engine = nullptr);

} // namespace Taleon::ScriptProductParser
