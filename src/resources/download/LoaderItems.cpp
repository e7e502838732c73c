/*
 * Turns a downloaded body into what each kind of item delivers: text, a configuration, a sprite, a
 * sound, a bundle in memory or the path of a saved one. LoaderItem::Load calls GetResponse after a
 * successful request, and an exception thrown there fails the try. Picture decoding and disk
 * writing go through Background; the other decoding starts in the coroutine itself.
 */
#include "resources/download/LoaderItems.h"

#include "core/config/Configuration.h"
#include "core/util/FileUtils.h"
#include "platform/async/Background.h"
#include "platform/storage/Files.h"
#include "resources/Decoding.h"
#include "resources/bundles/AssetBundle.h"
#include <zlib.h>

namespace Taleon {

namespace {

void CheckCrc(const QByteArray& bytes, quint32 expected) {
    if (expected != 0 &&
        crc32_z(0, reinterpret_cast<const Bytef*>(bytes.constData()), size_t(bytes.size())) != expected) {
        throw FormatException("The download is damaged: its CRC-32 is not the listed one");
    }
}

} // namespace

QString DecodeText(const QByteArray& bytes) {
    // Qt drops the mark by itself.
    const QString text = QString::fromUtf8(bytes);
    return text.isNull() ? "" : text;
}

Task<std::any> TextLoaderItem::GetResponse(QByteArray body) {
    co_return DecodeText(body);
}

Task<std::any> ConfigLoaderItem::GetResponse(QByteArray body) {
    co_return Configuration::Parse(DecodeText(body).trimmed());
}

Task<std::any> SpriteLoaderItem::GetResponse(QByteArray body) {
    co_return Sprite::FromImage(co_await Background::Compute([body] { return Decoding::Picture(body); }), Id);
}

Task<std::any> AudioLoaderItem::GetResponse(QByteArray body) {
    co_return New<AudioClip>(Id, body, Decoding::SoundSeconds(body));
}

Task<std::any> BundleLoaderItem::GetResponse(QByteArray body) {
    CheckCrc(body, _crc);
    co_return co_await AssetBundle::LoadFromMemory(body);
}

Task<std::any> DiskBundleLoaderItem::Load(QString url, CancellationToken token) {
    // Checked before the request, so that a rejected name costs no download.
    if (!FileUtils::IsConfinedPath(_fileName)) {
        throw ArgumentException("Unsafe bundle name '" + _fileName + "'");
    }
    co_return co_await LoaderItem::Load(url, token);
}

Task<std::any> DiskBundleLoaderItem::GetResponse(QByteArray body) {
    const QString path = _dir + '/' + _fileName;
    co_await Background::Run([body, path, crc = _crc] {
        // The checksum comes before the write, so a mismatch leaves the existing file untouched.
        // It stands outside the try block and keeps its FormatException instead of being reported
        // as a write error.
        CheckCrc(body, crc);
        try {
            Files::WriteAll(path, body);
        } catch (const IOException& error) {
            throw IOException("Error Write Data: " + error.Message());
        }
    });
    co_return path;
}

} // namespace Taleon
