#pragma once

#include "core/api/ApiException.h"
#include "ui/Controller.h"

namespace Taleon {

/// The base of small signs that are off until they are needed. Bind one to a child with `BindController`.
class Indicator : public Component {
public:
    static void Describe(Describer<Indicator>& d);

    bool Enabled() const { return _shown; }
    /// Shows or hides the sign. It stands in for the component's own switch, which is of no use here.
    void SetEnabled(bool enabled);

protected:
    virtual void Animate(Animator& animator) = 0;

private:
    void Init() { Owner()->SetActive(false); }

    Ref<Animator> _animator;
    bool _shown = false;
};

/// The spinner; the kit's LoadingSign gives a child its looks.
class LoadingPanel final : public Indicator {
public:
    static void Describe(Describer<LoadingPanel>& d);

private:
    void Animate(Animator& animator) override;
};

/// The banner that shows while requests are being retried, and says why: "Reconnecting…" only while the server cannot
/// be reached, for a busy or refusing server is there to hear. The kit's OfflineSign gives a child its looks.
class NetworkErrorPanel final : public Indicator {
public:
    static void Describe(Describer<NetworkErrorPanel>& d);

    /// Shows the banner for this trouble.
    void Show(ServerTrouble trouble);
    void Hide() { SetEnabled(false); }

private:
    void Animate(Animator& animator) override;

    Ref<UILabel> _message;
};

} // namespace Taleon
