/*
 * Sets up the container and the content that the resource tests run on. The constructor makes the
 * new container the current one before it registers the modules. Installing keeps a fixed order:
 * pack, download the bundles, load the catalogue into the registry, and only then merge the
 * translations.
 */
#include "resources/ResourcesTest.h"

#include "core/ioc/AppContext.h"
#include "core/l10n/TranslationRepository.h"
#include "resources/ResourcesModule.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/descriptors/DescriptorLoader.h"
#include "resources/previews/PrerendersService.h"
#include "resources/previews/VideoPreviewerService.h"
#include <QDataStream>

namespace Taleon {

ResourcesTest::ResourcesTest() : Container(SceneObject::Create("Application")->AddComponent<IoCContainer>()) {
    AppContext::SetContainer(Container);
    Container->RegisterSingleton<TranslationRepository>();
    Container->RegisterModule(ResourcesModule());
    Container->RegisterModule(VideoPreviewerModule());
    Container->RegisterModule(PrerendersModule());
}

QString ResourcesTest::FailureOf(const AnyTask& task) {
    task.State()->MarkObserved();
    WaitFor("a task", [&] { return task.IsCompleted(); });
    return task.State()->Failure() ? DescribeException(task.State()->Failure()) : QString();
}

Ref<BundleLoader> ResourcesTest::NewBundleLoader(const QStringList& bundles, bool notUnloadable) {
    const auto loader = Container->Owner()->AddComponent<BundleLoader>();
    return loader->BundlesUrl(Server.Url("/bundles"))->BundlesDir(BundlesDir())->AddBundles(bundles, notUnloadable);
}

void ResourcesTest::Install(const QStringList& bundles) {
    // A failed assertion returns from Install alone; the calling test carries on.
    ASSERT_EQ(Server.Pack(), "");
    Await(NewBundleLoader(bundles)->Load());
    const auto loader = Container->Owner()->AddComponent<DescriptorLoader>();
    Get<AssetDescriptorAccess>()->ConfigureLoader(loader, Lang::RU);
    Await(loader->Url(Server.Url("/meta"))->Registry(Get<DescriptorRegistry>())->Load());
    Get<AssetDescriptorAccess>()->MergePropTranslation();
}

QByteArray ResourcesTest::Svg(const QString& color, int width, int height) {
    // At 40 by 20 the filled rectangle is 20 wide; the height, %2, goes in twice.
    return QString(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2"><rect width="%4" height="%2" fill="%3"/></svg>)")
        .arg(QString::number(width), QString::number(height), color, QString::number(width / 2))
        .toUtf8();
}

QByteArray ResourcesTest::SilentWav(int seconds) {
    constexpr quint32 RATE = 8000;
    const quint32 size = RATE * quint32(seconds);
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples. Two seconds give 16000 + 36 = 16036.
    out << size + 36;
    out.writeRawData("WAVEfmt ", 8);
    // The stream writes each value at the width of its type, so the casts lay out the 16 bytes of
    // the format chunk.
    out << quint32(16) << quint16(1) << quint16(1) << RATE << RATE << quint16(1) << quint16(8);
    out.writeRawData("data", 4);
    out << size;
    // Eight-bit samples are unsigned, so silence is the midpoint 0x80 and not 0.
    return wav + QByteArray(size, '\x80');
}

} // namespace Taleon
