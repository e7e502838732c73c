/*
 * Decodes PNG and JPEG bytes into images, and works out how long a sound lasts without decoding
 * it. The first bytes choose the picture format, and QImageReader is held to that choice. They
 * also choose how a sound is measured: an amount of data is divided by a rate read from the bytes,
 * and a rate of 0 gives 0 seconds.
 */
#include "resources/Decoding.h"

#include "platform/base/Exception.h"
#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace Taleon {

namespace {

/// 0 beyond the end.
template <class T>
double NumberAt(const QByteArray& bytes, qsizetype offset) {
    return offset + qsizetype(sizeof(T)) <= bytes.size() ? double(qFromLittleEndian<T>(bytes.constData() + offset)) : 0;
}

double Ratio(double amount, double perSecond) {
    return perSecond > 0 ? amount / perSecond : 0;
}

double WavSeconds(const QByteArray& bytes) {
    // Both offsets count from the chunk id: the byte rate is 16 bytes in, and the samples follow 8
    // bytes of id and size. With "data" at 36, a file of 176444 bytes at 176400 per second lasts 1
    // second.
    const double bytesPerSecond = NumberAt<quint32>(bytes, bytes.indexOf("fmt ") + 16);
    return Ratio(double(bytes.size() - (bytes.indexOf("data") + 8)), bytesPerSecond);
}

/// The last page says how many samples there are.
double OggSeconds(const QByteArray& bytes) {
    const double samplesPerSecond = NumberAt<quint32>(bytes, bytes.indexOf("\1vorbis") + 12);
    return Ratio(NumberAt<quint64>(bytes, bytes.lastIndexOf("OggS") + 6), samplesPerSecond);
}

// The first frame's bitrate stands for the whole sound. A third byte of 0x90 gives index 9, which
// is 128 kbit/s, so 160000 bytes last 10 seconds.
double Mp3Seconds(const QByteArray& bytes) {
    constexpr std::array KILOBITS = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    const qsizetype frame = bytes.indexOf("\xFF\xFB");
    if (frame < 0) {
        return 0;
    }
    return Ratio(double(bytes.size() - frame) * 8, KILOBITS.at(size_t(NumberAt<quint8>(bytes, frame + 2)) >> 4) * 1000);
}

const char* FormatOf(const QByteArray& bytes) {
    return bytes.startsWith("\x89PNG") ? "png" : "jpeg";
}

} // namespace

QImage Decoding::Picture(const QByteArray& bytes, int longestSide) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, FormatOf(bytes));
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    // This size comes from the header, so an oversized picture is refused before its pixels are
    // decoded.
    if (std::max(size.width(), size.height()) > MAX_PICTURE_SIDE) {
        throw FormatException("The picture is too large");
    }
    QSize scaled = size;
    // For 1000x600 and a longestSide of 200 this stops at 250x150, as another halving would leave
    // 125. Zero has to skip the loop, which would never end for it.
    while (longestSide > 0 && std::max(scaled.width(), scaled.height()) / 2 >= longestSide) {
        scaled = QSize((scaled.width() + 1) / 2, (scaled.height() + 1) / 2);
    }
    if (scaled != size) {
        reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        throw FormatException("The picture cannot be read: " + reader.errorString());
    }
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

QSize Decoding::PictureSize(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, FormatOf(bytes));
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

float Decoding::SoundSeconds(const QByteArray& bytes) {
    if (bytes.startsWith("RIFF")) {
        return float(WavSeconds(bytes));
    }
    return float(bytes.startsWith("OggS") ? OggSeconds(bytes) : Mp3Seconds(bytes));
}

} // namespace Taleon
