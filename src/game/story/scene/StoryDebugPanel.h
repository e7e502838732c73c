#pragma once

#include "ui/binding/Describer.h"

namespace Taleon {

class UILabel;

/// Shows authors and testers the number of the script line that is playing.
class StoryDebugPanel final : public Component {
public:
    static void Describe(Describer<StoryDebugPanel>& d);
    void SetLineNumber(const QString& line);

private:
    Ref<UILabel> _lineNumber;
};

} // namespace Taleon
