#pragma once

namespace Taleon {

/// Reads media that came from outside. Anything unsound throws `FormatException`. May be called from any thread.
namespace Decoding {

constexpr int MAX_PICTURE_SIDE = 8192;

/// A PNG or JPEG picture, in the form that is quickest to draw. With `longestSide`, it is halved for as long as its
/// longer side keeps at least that many pixels; a JPEG is then decoded at that size, which is several times quicker.
QImage Picture(const QByteArray& bytes, int longestSide = 0);
/// Its width and height, read from its header; invalid when it has none.
QSize PictureSize(const QByteArray& bytes);

/// The length of a WAV, Ogg Vorbis or constant-rate MP3 sound; 0 for anything else.
float SoundSeconds(const QByteArray& bytes);

} // namespace Decoding

} // namespace Taleon
