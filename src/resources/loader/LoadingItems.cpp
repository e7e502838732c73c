/*
 * Creates the concrete items of a mass load and implements their tries. Binary items download,
 * postprocess in the background and save to a path chosen at construction; text items leave the
 * decoded text in Data. TextLoadingItem puts the time-out on the request itself, whereas the web
 * variant and the binary items go through DownloadWatched, which begins again on a stall. Results
 * are there to read once the item has completed.
 */
#include "resources/loader/LoadingItems.h"

#include "core/logging/LoggerFactory.h"
#include "core/util/FileUtils.h"
#include "platform/async/Background.h"
#include "platform/async/FrameClock.h"
#include "platform/device/Application.h"
#include "platform/device/SystemInfo.h"
#include "platform/net/Http.h"
#include "resources/bundles/ZipReader.h"
#include "resources/download/LoaderItems.h"
#include "resources/packs/BundlePack.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("LoadingItem");

/// A dozen times the largest bundle of the content, and less than a hundred megabytes above what the game needs.
constexpr qint64 MAX_UNZIPPED_BYTES = qint64(64) * 1024 * 1024;

/// Transport errors that are too common on a first try to be worth a warning.
namespace ErrorMessageConstants {

constexpr auto SSL_CERTIFICATE = "SSL CA certificate error";
constexpr auto FAILED_TO_RECEIVE_DATA = "Failed to receive data";
constexpr auto NO_DATA_IN_RESPONSE = "Received no data in response";

} // namespace ErrorMessageConstants

QString GenerateFileName() {
    return QString("temp_%1_%2")
        .arg(FrameClock::NowMs())
        .arg(QRandomGenerator::global()->bounded(std::numeric_limits<int>::max()));
}

} // namespace

Ref<LoadingItem> LoadingTypeExtension::Create(LoadingType type, const LoadingItemOptions& options) {
    switch (type) {
    case LoadingType::XML_CONFIG: return New<ConfigLoadingItem>(options);
    case LoadingType::BUNDLE: return New<BundleLoadingItem>(options);
    case LoadingType::ZIPPED_BUNDLE: return New<ZippedBundleLoadingItem>(options);
    case LoadingType::TEXT: return New<TextLoadingItem>(options);
    case LoadingType::TEXT_WEB: return New<TextLoadingWebItem>(options);
    case LoadingType::XML_CONFIG_WEB: return New<ConfigLoadingWebItem>(options);
    }
    throw ArgumentException("unsupported item type " + EnumName(type));
}

// The path is drawn once, so repeated tries write to the same file, in a folder named for this
// item alone.
BinaryLoadingItem::BinaryLoadingItem(LoadingItemOptions options, float postprocessProgressPart)
    : LoadingItem(std::move(options)),
      _targetPath(Application::PersistentDataPath() + "/Temp/" + GenerateFileName() + '/' + GenerateFileName()),
      _postprocessProgressPart(postprocessProgressPart) {}

Task<> BinaryLoadingItem::StartLoading(QString url) {
    // The download fills the share that postprocessing leaves: with 0.2 for unzipping it climbs to
    // 0.8, and 1 follows after the save.
    const QByteArray download = co_await DownloadWatched(url, 1 - _postprocessProgressPart);
    // Ref(this) keeps the item alive while the background job reads its members.
    co_await Background::Run(
        [self = Ref(this), download] { FileUtils::SaveFile(self->_targetPath, self->Postprocess(download)); });
    LOG->Trace("Complete load item " + ItemId());
    ReportProgress(1);
}

Ref<BundlePack> BundleLoadingItem::GetBundleItem() const {
    return New<BundlePack>(ItemId(), TargetPath());
}

QByteArray ZippedBundleLoadingItem::Postprocess(const QByteArray& download) const {
    const std::vector<QByteArray> files = ZipReader::ReadAll(download, MAX_UNZIPPED_BYTES).Values();
    // An empty archive has to be turned away here, since back() needs a non-empty vector.
    if (files.empty()) {
        throw LoadingItemError(ItemId(), "The archive holds no file");
    }
    // Of several files the last is taken.
    return files.back();
}

Task<> TextLoadingItem::StartLoading(QString url) {
    // Integer division drops the fraction: 2,500 ms becomes 2 s.
    const int wholeSeconds = TimeoutMillis() / 1000;
    const HttpResponse response = co_await Http::Send({.Url = url, .TimeoutSeconds = float(wholeSeconds)}, Token());
    if (!response.IsSuccess()) {
        LogError(url, response);
        // Only the certificate error passes through by name; other messages point to the log, as
        // in "See previous logs. Code=404".
        const bool isCertificate = response.Error == ErrorMessageConstants::SSL_CERTIFICATE;
        throw Exception(isCertificate ? response.Error : "See previous logs. Code=" + QString::number(response.Status));
    }
    Data = DecodeText(response.Body);
    ReportProgress(1);
}

void TextLoadingItem::LogError(const QString& url, const HttpResponse& response) const {
    using namespace ErrorMessageConstants;
    const bool isHttp = response.Result == HttpResult::PROTOCOL_ERROR;
    const QString code = QString::number(response.Status);
    const QString internet = SystemInfo::IsNetworkReachable() ? "Reachable" : "NotReachable";
    // One call of arg with all the values replaces in a single pass, so a "%2F" inside the URL is
    // not taken for a placeholder.
    LogRecord record =
        LogRecord::Create(QString("Loading with %1 error. ItemId=%2. Error=%3. Url=%4. Code=%5. Internet=%6")
                              .arg(isHttp ? "http" : "network", ItemId(), response.Error, url, code, internet));
    record.Tag("connectErrorCode", code).Tag("connectErrorMessage", response.Error).Tag("connectErrorUnknown", "true");
    if (!isHttp) {
        record.Tag("NetError", "true");
    }
    // The try count rises only after this try has failed, so a first failure with one of these
    // exact messages is logged as INFO and its repetition as WARN.
    const bool isQuiet =
        FirstTry() &&
        QStringList{SSL_CERTIFICATE, FAILED_TO_RECEIVE_DATA, NO_DATA_IN_RESPONSE}.contains(response.Error);
    LOG->Write(isQuiet ? LogLevel::INFO : LogLevel::WARN, record);
}

Task<> TextLoadingWebItem::StartLoading(QString url) {
    // A share of 0 turns off the progress reports of DownloadWatched, so progress jumps to 1 at
    // the end.
    Data = DecodeText(co_await DownloadWatched(url, 0));
    LOG->Trace("Complete load item " + ItemId());
    ReportProgress(1);
}

} // namespace Taleon
