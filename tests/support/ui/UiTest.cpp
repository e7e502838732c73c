/*
 * Builds a container with the translation, resource and UI services for each test and leaves a
 * blank screen loaded. The tap copies log records into the fixture and reports errors to it.
 * Construction runs from registration to use: services are resolved only after their modules are
 * in the container.
 */
#include "support/ui/UiTest.h"

#include "core/l10n/L10nService.h"
#include "core/l10n/LangUtils.h"
#include "core/logging/LogRouter.h"
#include "resources/L10nLoader.h"
#include "resources/ResourcesModule.h"
#include "resources/packs/EmbededPacks.h"
#include "resources/packs/ResourcePackManager.h"
#include "ui/UiModule.h"

namespace Taleon {

class UiTest::LogTap final : public LogTarget {
public:
    explicit LogTap(UiTest& test) : _test(test) {}

    void Write(const LogEvent& event, const OrderedMap<QString, QString>&) override {
        _test._log.append(event.ToLine());
        if (event.Level == LogLevel::ERROR) {
            _test.ReportProblem(event.ToLine());
        }
    }

private:
    UiTest& _test;
};

UiTest::UiTest() : _tap(std::make_shared<LogTap>(*this)) {
    LogRouter::Instance().AddTap(_tap);
    // The container is a component of a scene object, which lets the destructor take it down by
    // destroying its owner.
    const Ref<IoCContainer> container = SceneObject::Create("Application")->AddComponent<IoCContainer>();
    AppContext::SetContainer(container);
    container->RegisterSingleton<TranslationRepository>();
    container->RegisterSingleton<IL10nService>(
        []() -> Ref<IL10nService> { return New<L10nService>(Service<TranslationRepository>()); });
    container->RegisterModule(ResourcesModule());
    container->RegisterModule(UiModule());

    // The pack's name is the part after "@" in template names such as "UI/pfTestForm@embededsync".
    Service<ResourcePackManager>()->AddResourcePack("embededsync", New<EmbededSyncPack>());
    Service<L10nLoader>()->LoadEmbededLangs();
    Service<IL10nService>()->SetLang(LangUtils::ValueOf(ChosenLanguage()));
    Screens()->LoadScreen<BlankScreen>();
}

UiTest::~UiTest() {
    // The owner is reached through AppContext, so it has to be destroyed before the context is
    // cleared.
    AppContext::Container()->Owner()->DestroyImmediate();
    AppContext::Clear();
}

} // namespace Taleon
