#pragma once

#include "core/ioc/AppContext.h"
#include "core/ioc/IoCContainer.h"
#include "core/logging/LogTargets.h"
#include "support/SceneTest.h"
#include "ui/Controller.h"

namespace Taleon {

/// A screen with nothing on it.
class BlankScreen : public Component {
public:
    static void Describe(Describer<BlankScreen>&) {}
};

/// The UI framework on a blank screen, with the embedded packs and texts and no game. An error record fails the test.
class UiTest : public SceneTest {
protected:
    UiTest();
    ~UiTest() override;

    template <class T>
    static Ref<T> Service() {
        return AppContext::Resolve<T>();
    }
    static Ref<UIService> Ui() { return Service<UIService>(); }
    static Ref<DialogManager> Dialogs() { return Service<DialogManager>(); }
    static Ref<ScreenManager> Screens() { return Service<ScreenManager>(); }
    static Ref<ScreenStructureManager> Structure() { return Service<ScreenStructureManager>(); }

    /// Every record so far, one a line.
    QString Log() const { return _log.join('\n'); }

private:
    class LogTap;

    QStringList _log;
    std::shared_ptr<LogTarget> _tap;
};

} // namespace Taleon
