#pragma once

#include "platform/base/Ref.h"

namespace Taleon {

class SceneObject;

/// Anything that a resource pack holds.
class Asset : public Object {
public:
    explicit Asset(QString name = {}) : _name(std::move(name)) {}

    const QString& Name() const { return _name; }
    void SetName(QString name) { _name = std::move(name); }

private:
    QString _name;
};

class TextAsset final : public Asset {
public:
    TextAsset(QString name, QByteArray bytes) : Asset(std::move(name)), _bytes(std::move(bytes)) {}

    const QByteArray& Bytes() const { return _bytes; }
    QString Text() const { return QString::fromUtf8(_bytes); }

private:
    QByteArray _bytes;
};

/// Encoded sound: WAV, Ogg or MP3.
class AudioClip final : public Asset {
public:
    AudioClip(QString name, QByteArray bytes, float seconds)
        : Asset(std::move(name)), _bytes(std::move(bytes)), _seconds(seconds) {}

    const QByteArray& Bytes() const { return _bytes; }
    float Length() const { return _seconds; }

private:
    QByteArray _bytes;
    float _seconds;
};

/// Makes copies of one tree of scene objects.
class ObjectTemplate : public Asset {
public:
    using Asset::Asset;

    /// The embedded QML template that a resource name means, or null.
    static Ref<ObjectTemplate> FindEmbedded(const QString& name);

    /// The copy bears the template's name.
    virtual Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = nullptr) const = 0;
};

} // namespace Taleon
