#pragma once

#include "core/config/Configuration.h"
#include "core/config/XmlExtension.h"
#include "resources/loader/LoadingItem.h"

namespace Taleon {

class BundlePack;

enum class LoadingType { XML_CONFIG, BUNDLE, ZIPPED_BUNDLE, TEXT, TEXT_WEB, XML_CONFIG_WEB };
ENUM_TABLE(LoadingType, XML_CONFIG, BUNDLE, ZIPPED_BUNDLE, TEXT, TEXT_WEB, XML_CONFIG_WEB)

namespace LoadingTypeExtension {

Ref<LoadingItem> Create(LoadingType type, const LoadingItemOptions& options);

} // namespace LoadingTypeExtension

/// Downloads to a new file in the temporary folder, which is then the caller's.
class BinaryLoadingItem : public LoadingItem {
public:
    explicit BinaryLoadingItem(LoadingItemOptions options, float postprocessProgressPart = 0);

    const QString& TargetPath() const { return _targetPath; }

protected:
    /// Turns the download into the file's contents. Runs off the main thread.
    virtual QByteArray Postprocess(const QByteArray& download) const { return download; }

private:
    Task<> StartLoading(QString url) override;

    QString _targetPath;
    float _postprocessProgressPart;
};

class BundleLoadingItem : public BinaryLoadingItem {
public:
    using BinaryLoadingItem::BinaryLoadingItem;

    Ref<BundlePack> GetBundleItem() const;
};

/// A bundle that comes as the one file of a ZIP archive.
class ZippedBundleLoadingItem final : public BundleLoadingItem {
public:
    static constexpr float UNZIP_PROGRESS_PART = 0.2F;

    explicit ZippedBundleLoadingItem(LoadingItemOptions options)
        : BundleLoadingItem(std::move(options), UNZIP_PROGRESS_PART) {}

private:
    QByteArray Postprocess(const QByteArray& download) const override;
};

/// A text whose try fails at the time-out.
class TextLoadingItem : public LoadingItem {
public:
    using LoadingItem::LoadingItem;

    QString Data;

private:
    Task<> StartLoading(QString url) override;
    void LogError(const QString& url, const HttpResponse& response) const;
};

/// A text whose transfer begins again at the time-out.
class TextLoadingWebItem : public LoadingItem {
public:
    using LoadingItem::LoadingItem;

    QString Data;

private:
    Task<> StartLoading(QString url) override;
};

/// Reads a text item's data as XML.
template <class TextItem>
class ConfigItem final : public TextItem {
public:
    using TextItem::TextItem;

    pugi::xml_document GetXml() const { return XmlExtension::Parse(this->Data.trimmed()); }
    Ref<Configuration> GetConfig() const { return Configuration::Parse(this->Data.trimmed()); }
    bool IsEmpty() const { return this->Data.trimmed().isEmpty(); }
};

using ConfigLoadingItem = ConfigItem<TextLoadingItem>;
using ConfigLoadingWebItem = ConfigItem<TextLoadingWebItem>;

} // namespace Taleon
