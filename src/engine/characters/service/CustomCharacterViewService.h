#pragma once

#include "engine/characters/service/BaseViewService.h"

namespace Taleon {

class CharacterDescriptorAccess;
struct Character;
struct CustomCharacterMetaDescriptor;

/// Builds the view of a custom character, which belongs to the caller. Without a catalogue entry or a template the
/// view is an empty one.
class CustomCharacterViewService final : public BaseViewService {
public:
    static void Describe(Injections<CustomCharacterViewService>& d);

    /// An empty `appearance` means the default one. A preview is never drawn as a silhouette.
    Task<Ref<CharacterView>> Build(const Ref<Character>& character, ViewEmotionType emotion, const QString& appearance,
                                   bool isPreview);
    Task<Ref<CharacterView>> Build(Ref<CustomCharacterMetaDescriptor> entry, ViewEmotionType emotion,
                                   QString appearance, QString actor, bool isPreview);

private:
    Ref<CharacterDescriptorAccess> _descriptorAccess;
};

} // namespace Taleon
