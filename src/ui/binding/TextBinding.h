#pragma once

#include "platform/scene/SceneObject.h"

namespace Taleon {

/// The text of an object, whichever of an input field, a UILabel and a plain label it has.
class TextBinding : public Component {
public:
    /// Throws when the object has none of them.
    static Ref<TextBinding> AddTo(const Ref<SceneObject>& object);

    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
};

} // namespace Taleon
