/*
 * Stands in for playback by writing the clip's name to the log.
 */
#include "resources/audio/SoundDataSource.h"

#include "core/logging/LoggerFactory.h"

namespace Taleon {

void NullSoundDataSource::PlaySound(const Ref<AudioClip>& clip) {
    LoggerFactory::GetLogger("NullSoundDataSource")->Info("Play sound '" + clip->Name() + "'");
}

} // namespace Taleon
