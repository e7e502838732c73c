/*
 * Gives each message class of the bus its own broker and registers the publisher and subscriber
 * that share it.
 */
#include "core/events/EventBusModule.h"

#include "core/events/MessageBus.h"
#include "core/events/TranslationGptProcessEvent.h"
#include "core/stats/StatsEvents.h"

namespace Taleon {
namespace {

// The broker is made once, outside the factories, and both capture it. If each factory made its
// own, published messages would not reach the subscribers.
template <class Message>
void RegisterPipe(IoCContainer& container) {
    const auto broker = New<Broker<Message>>();
    container.RegisterSingleton<Subscriber<Message>>([broker] { return New<Subscriber<Message>>(broker); });
    container.RegisterSingleton<Publisher<Message>>([broker] { return New<Publisher<Message>>(broker); });
}

template <class... Messages>
void RegisterPipes(IoCContainer& container) {
    (RegisterPipe<Messages>(container), ...);
}

} // namespace

void EventBusModule::Configure(IoCContainer& container) {
    // A new message class must be added to this list to get its pipe.
    RegisterPipes<PaymentEvent, ChoiceEvent, DeviceInfoEvent, AdShowEvent, FBPurchaseEvent, LevelAchievedEvent,
                  TutorialEvent, SpentRealDiamondsEvent, StoryLoadEvent, OfferEvent, NotificationEvent, UiEvent,
                  SpentTimeEvent, AdRevenueEvent, FilterEvent>(container);
    if (IsEditorContext) {
        RegisterPipe<TranslationGptProcessEvent>(container);
    }
}

} // namespace Taleon
