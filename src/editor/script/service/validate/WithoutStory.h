#pragma once

#include "engine/expression/Expression.h"

namespace Taleon::Editor {

/// Evaluates without a story: it tells whether a value read anything of one, a variable or a function.
class WithoutStory final : public IEvalContext {
public:
    mutable bool ReadTheStory = false;

    const ExpressionValue* HeldVarValue(const QString&) const override {
        ReadTheStory = true;
        return nullptr;
    }
    const IScriptFunction* GetScriptFunction(const QString&) const override {
        ReadTheStory = true;
        return nullptr;
    }
};

} // namespace Taleon::Editor
