#pragma once

#include "core/ioc/IoCContainer.h"

#include <QColor>

#include <optional>

namespace Taleon::Editor {

/// Marks the parts of a player's wording that are new against the line's text. Keeps no state.
class TextDiffService final : public Component {
public:
    static inline const QColor DEFAULT_COLOR = QColor::fromRgbF(0, 0.55F, 0);

    static void Describe(Injections<TextDiffService>&) {}

    /// `afterText` with each new part in a colour tag; absent `color` is `DEFAULT_COLOR`.
    QString GetAfterTextWithColor(const QString& originalText, const QString& afterText,
                                  const std::optional<QColor>& color = std::nullopt) const;
    /// The same, with the player's text shown as typed: only the colour tags are read.
    QString GetAfterTextWithColorLiteral(const QString& originalText, const QString& afterText,
                                         const std::optional<QColor>& color = std::nullopt) const;
};

/// Binds the text difference of players' suggestions.
class TextDiffModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
