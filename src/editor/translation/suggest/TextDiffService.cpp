/*
 * Passes both colourings on to the shared TextDiff function, and fills an absent colour with this
 * class's own DEFAULT_COLOR before the call.
 */
#include "editor/translation/suggest/TextDiffService.h"

#include "editor/translation/suggest/TextDiff.h"
#include "platform/scene/TextLiteral.h"

namespace Taleon::Editor {

QString TextDiffService::GetAfterTextWithColor(const QString& originalText, const QString& afterText,
                                               const std::optional<QColor>& color) const {
    return TextDiff::GetAfterTextWithColor(originalText, afterText, color.value_or(DEFAULT_COLOR));
}

QString TextDiffService::GetAfterTextWithColorLiteral(const QString& originalText, const QString& afterText,
                                                      const std::optional<QColor>& color) const {
    // LiteralText rewrites each run's text, so markup typed by a player is shown as plain
    // characters while the colour tags put around the runs still work.
    return TextDiff::GetAfterTextWithColor(originalText, afterText, color.value_or(DEFAULT_COLOR), &LiteralText);
}

void TextDiffModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<TextDiffService>();
}

} // namespace Taleon::Editor
