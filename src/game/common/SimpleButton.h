#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// A button with a caption, made in code.
class SimpleButton final : public Component {
public:
    static void Describe(Describer<SimpleButton>& d);
    void Init(const QString& text, Action<> onClick);

private:
    void OnClick();

    Ref<UILabel> _text;
    Action<> _onClick;
};

} // namespace Taleon
