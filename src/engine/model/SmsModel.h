#pragma once

#include <QString>

namespace Taleon {

/// One line of an in-story chat.
struct SmsModel {
    QString Text;
    bool IsInSms = false; ///< From someone other than the hero.
    QString ActorName;
};

} // namespace Taleon
