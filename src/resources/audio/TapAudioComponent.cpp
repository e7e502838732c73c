#include "resources/audio/TapAudioComponent.h"

#include "core/ioc/AppContext.h"
#include "core/ioc/IoCContainer.h"
#include "platform/scene/Controls.h"
#include "resources/audio/AudioManager.h"

namespace Taleon {

REGISTER_COMPONENT(TapAudioComponent);

void TapAudioComponent::Awake() {
    if (const Ref<Button> button = Owner()->GetComponent<Button>()) {
        button->OnClick.Subscribe(this, &TapAudioComponent::OnButtonClick);
    }
}

void TapAudioComponent::OnButtonClick() {
    // Looked up at the click: buttons are also shown where there is no audio, and before it has been set up.
    if (const Ref<IoCContainer> container = AppContext::Container()) {
        for (const Ref<AudioManager>& audio : container->ResolveCollection<AudioManager>()) {
            audio->Tap();
        }
    }
}

} // namespace Taleon
