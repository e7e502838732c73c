#pragma once

#include "platform/base/OrderedMap.h"

#include <optional>
#include <vector>

namespace Taleon {

class StoryEngine;

/// One translatable text of a chapter.
struct XliffNode {
    QString Id;
    int Line = 0;
    QString Source;
    QString Note;                     ///< A short English hint for the translator.
    std::optional<QString> Parameter; ///< For a text taken from a command's parameter, that parameter's name.

    bool operator==(const XliffNode&) const = default;
};

/// What one export walk carries from a text line to the next.
struct XliffContext {
    OrderedMap<QString, QString> Emotions; ///< The last emotion that each actor showed.
    QString CurrentActor;                  ///< Empty until a line names one.
};

/// An instruction that carries translatable text.
class IXliff {
public:
    virtual ~IXliff() = default;
    virtual std::vector<XliffNode> GetXliff(const StoryEngine& engine, XliffContext& context) const = 0;
};

inline bool IsBlankText(QStringView text) {
    return text.trimmed().isEmpty();
}

} // namespace Taleon
