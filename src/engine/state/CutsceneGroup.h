#pragma once

#include "platform/base/Members.h"
#include "platform/base/OrderedMap.h"

#include <QStringList>

namespace Taleon {

/// Cutscene strings (name^shown_hidden) by the name of their group.
struct CutsceneGroup {
    OrderedMap<QString, QStringList> Cutscenes;

    /// A group holds each string once.
    void Add(const QString& group, const QString& cutscene) {
        if (QStringList& known = Cutscenes[group]; !known.contains(cutscene)) {
            known.append(cutscene);
        }
    }

    static constexpr auto FIELDS = Fields(FIELD(Cutscenes));
};

} // namespace Taleon
