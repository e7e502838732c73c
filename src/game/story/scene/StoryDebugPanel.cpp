/*
 * Binds a label from the panel's template and writes the line text it is given into it.
 */
#include "game/story/scene/StoryDebugPanel.h"

#include "ui/Controller.h"

namespace Taleon {

void StoryDebugPanel::Describe(Describer<StoryDebugPanel>& d) {
    d.Template("UI/Panel/pfStoryDebugPanel@embededsync");
    d.Bind("LineNumber", &StoryDebugPanel::_lineNumber);
}

void StoryDebugPanel::SetLineNumber(const QString& line) {
    _lineNumber->RenderText(line);
}

} // namespace Taleon
