#pragma once

#include "core/ioc/IoCContainer.h"
#include "resources/AssetServer.h"
#include "resources/ResourceService.h"
#include "resources/bundles/BundleLoader.h"
#include "support/SceneTest.h"
#include <gmock/gmock.h>

namespace Taleon {

/// The resource services in a container of their own, and an asset server.
class ResourcesTest : public SceneTest {
protected:
    ResourcesTest();

    template <class T>
    Ref<T> Get() const {
        return Container->Resolve<T>();
    }

    template <class T>
    Ref<T> Load(const QString& resourceName) {
        return Await(Get<ResourceService>()->LoadResource<T>(resourceName));
    }

    /// The failure that the task ends with, and its causes; empty when it succeeds.
    QString FailureOf(const AnyTask& task);

    QString BundlesDir() const { return DataDir() + "/bundles"; }
    Ref<BundleLoader> NewBundleLoader(const QStringList& bundles = {}, bool notUnloadable = false);
    /// Packs the content, then downloads these bundles and the catalogue.
    void Install(const QStringList& bundles);

    /// A picture whose left half is filled.
    static QByteArray Svg(const QString& color, int width = 40, int height = 20);
    static QByteArray SilentWav(int seconds);

    AssetServer Server;
    Ref<IoCContainer> Container;
};

MATCHER_P(Mentions, text, "") {
    return arg.contains(text);
}

} // namespace Taleon
