#pragma once

#include "resources/download/LoaderItem.h"

namespace Taleon {

class TextLoaderItem final : public LoaderItem {
    Task<std::any> GetResponse(QByteArray body) override;
};

class ConfigLoaderItem final : public LoaderItem {
    Task<std::any> GetResponse(QByteArray body) override;
};

class SpriteLoaderItem final : public LoaderItem {
    Task<std::any> GetResponse(QByteArray body) override;
};

class AudioLoaderItem final : public LoaderItem {
    Task<std::any> GetResponse(QByteArray body) override;
};

/// A bundle that stays in memory. A `crc` of 0 is not checked.
class BundleLoaderItem final : public LoaderItem {
public:
    explicit BundleLoaderItem(quint32 crc) : _crc(crc) {}

private:
    Task<std::any> GetResponse(QByteArray body) override;

    quint32 _crc;
};

/// A bundle that is saved to disk; its result is the file's path. The old file stays unless the new one is whole.
class DiskBundleLoaderItem final : public LoaderItem {
public:
    DiskBundleLoaderItem(QString dir, QString fileName, quint32 crc)
        : _dir(std::move(dir)), _fileName(std::move(fileName)), _crc(crc) {}

    Task<std::any> Load(QString url, CancellationToken token) override;

private:
    Task<std::any> GetResponse(QByteArray body) override;

    QString _dir;
    QString _fileName;
    quint32 _crc;
};

/// UTF-8 text without its byte-order mark, if it has one. Never a null string.
QString DecodeText(const QByteArray& bytes);

} // namespace Taleon
