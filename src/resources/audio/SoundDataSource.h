#pragma once

#include "platform/scene/Asset.h"

namespace Taleon {

/// Where interface elements send their sounds.
class ISoundDataSource {
public:
    virtual ~ISoundDataSource() = default;
    virtual void PlaySound(const Ref<AudioClip>& clip) = 0;
};

/// A source that also controls what it plays.
class ISound2DataSource : public ISoundDataSource {
public:
    virtual void Play(const Ref<AudioClip>& clip, bool replay, bool stopMusicWhilePlaying) = 0;
    virtual void PlayOneShot(const Ref<AudioClip>& clip) = 0;
    virtual void Stop(const QString& soundId) = 0;
};

/// An element that makes sounds. Whoever creates it gives it its source.
class ISoundDataSourceProvider {
public:
    virtual ~ISoundDataSourceProvider() = default;

    const Ref<ISoundDataSource>& DataSource() const { return _dataSource; }
    virtual void SetDataSource(const Ref<ISoundDataSource>& dataSource) { _dataSource = dataSource; }

private:
    Ref<ISoundDataSource> _dataSource;
};

/// Only logs.
class NullSoundDataSource final : public ISoundDataSource {
public:
    void PlaySound(const Ref<AudioClip>& clip) override;
};

/// Keeps the elements silent: the game sounds its buttons through `TapAudioComponent`.
class DummySoundDataSource final : public ISoundDataSource {
public:
    void PlaySound(const Ref<AudioClip>&) override {}
};

} // namespace Taleon
