#pragma once

#include "platform/base/Ref.h"

namespace Taleon {

struct ChoiceOptionModel;
struct ChoicePass;

/// An answer, and the pass that is to pay for it.
struct ChoicePassOptionModel {
    Ref<Taleon::ChoiceOptionModel> ChoiceOptionModel;
    Ref<Taleon::ChoicePass> ChoicePass;
};

} // namespace Taleon
