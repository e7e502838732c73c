#pragma once

#include "platform/base/Exception.h"

/// Turns a broken expectation into an exception.
namespace Taleon::Preconditions {

inline void CheckState(bool expression,
                       const QString& errorMessage = "Operation is not valid due to the current state of the object.") {
    if (!expression) {
        throw InvalidOperationException(errorMessage);
    }
}

/// Gives back a `Ref`, pointer, callback or optional that holds something.
template <class T>
T CheckNotNull(T reference, const QString& errorMessage = "Object reference not set to an instance of an object.") {
    if (!reference) {
        throw NullReferenceException(errorMessage);
    }
    return reference;
}

} // namespace Taleon::Preconditions
