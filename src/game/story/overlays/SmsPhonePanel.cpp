/*
 * Fills a phone chat with messages and keeps the newest in view. SmsPhonePanel builds an SmsPanel
 * in its container for each message, waits for the frame to end and then scrolls down. SmsPanel
 * sets its own text and side before it loads the avatar.
 */
#include "game/story/overlays/SmsPhonePanel.h"

#include "core/logging/LoggerFactory.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/scene/AvatarPicture.h"

namespace Taleon {

namespace {

constexpr float SMS_MOVE_DURATION = 0.5F;

const auto LOG = LoggerFactory::GetLogger("SmsPhonePanel");

} // namespace

void SmsPhonePanel::Describe(Describer<SmsPhonePanel>& d) {
    d.Template("UI/Panel/Stage/pfSmsPhonePanel@embededsync");
    d.Inject(&SmsPhonePanel::_uiService);
    d.Bind("NameText", &SmsPhonePanel::_nameText);
    d.Bind("SmsContainer", &SmsPhonePanel::_smsContainer);
    d.Bind("Scroll", &SmsPhonePanel::_scroll);
    d.Created(&SmsPhonePanel::Init);
}

Task<> SmsPhonePanel::CreateSms(SmsModel sms) {
    co_await _uiService->CreateAsync<SmsPanel>(_smsContainer, sms);
    co_await EndOfFrame(DestroyToken());
    ScrollContent();
}

void SmsPhonePanel::ScrollContent() {
    // Finishing the running scroll first makes the next one start at the old bottom. If a scroll
    // to 500 is under way and the new bottom is 640, this one runs from 500 to 640.
    _tweener.Complete();
    // MaxOffset counts the new message only once the layout has been redone.
    _scroll->Owner()->ForceLayout();
    _tweener = Tweens::Value(this, _scroll->Offset().Y, _scroll->MaxOffset().Y, SMS_MOVE_DURATION,
                             [this](float offset) { _scroll->SetOffset({0, offset}); });
}

void SmsPanel::Describe(Describer<SmsPanel>& d) {
    d.Template("UI/Panel/Stage/pfSmsPanel@embededsync");
    d.Inject(&SmsPanel::_storyContext);
    d.Bind("SmsText", &SmsPanel::_smsText);
    d.Bind("AvatarContainer", &SmsPanel::_avatar);
    d.Created(&SmsPanel::Init);
}

Task<> SmsPanel::Init(SmsModel sms) {
    _smsText->RenderText(sms.Text);
    Owner()->View().Write("incoming", sms.IsInSms);
    // A missing avatar costs only the picture: the text is already set, and the message stays.
    try {
        co_await ShowAvatarPicture(_storyContext->CharacterService(), sms.ActorName, _avatar,
                                   sms.IsInSms ? AvatarAlignType::DEFAULT : AvatarAlignType::ANCHOR_ONE);
    } catch (const Exception& failure) {
        LOG->Warn("PhonePanel createSms: ", failure);
    }
}

} // namespace Taleon
