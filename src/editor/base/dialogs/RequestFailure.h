#pragma once

#include "core/api/ApiException.h"
#include "platform/base/Event.h"
#include "platform/base/Ref.h"

namespace Taleon::Editor {

/// What tells the author that a request of the editor's failed for good: the server's refusal with its code, or no
/// readable answer. The texts are the editor's own, in the author's language.
namespace RequestFailure {

/// The failure's text, in the current language.
QString Text(const ApiException& failure);

/// Says it in an alert. While such an alert is open a second one is not shown, and `onClose` runs at once.
void Show(const ApiException& failure, Action<> onClose = {});

/// True as the alert opens and false once it has closed, so that a screen whose code page has the keyboard lends it
/// to the alert meanwhile.
Event<bool>& Shown();

/// Shows the failure when it is a failed request, and is true then; false for any other failure.
bool ShowIfRequest(const std::exception_ptr& failure, Action<> onClose = {});

} // namespace RequestFailure

} // namespace Taleon::Editor
