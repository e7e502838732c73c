#pragma once

#include "ui/Controller.h"

namespace Taleon {

class LoadingPanel;

/// A game platform's button, which shows a spinner in place of its picture while a binding is pending.
class BindButton : public Component {
public:
    static void Describe(Describer<BindButton>& d);

    bool Pending() const { return _pending; }
    void UpdateState(bool pending);

private:
    void Init() { UpdateState(false); }

    Ref<LoadingPanel> _loading;
    Ref<SceneObject> _bindImage;
    bool _pending = false;
};

class BindGameCenterButton final : public BindButton {
public:
    static void Describe(Describer<BindGameCenterButton>& d);
};

class BindGoogleGamesButton final : public BindButton {
public:
    static void Describe(Describer<BindGoogleGamesButton>& d);
};

} // namespace Taleon
