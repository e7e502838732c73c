#pragma once

#include "engine/model/SmsModel.h"
#include "platform/animation/Tween.h"
#include "ui/Controller.h"

namespace Taleon {

class StoryContext;

/// A chat on a phone's screen: while it is open, every line of the script is a message.
class SmsPhonePanel final : public Component {
public:
    static void Describe(Describer<SmsPhonePanel>& d);
    void Init(const QString& talkName) { _nameText->RenderText(talkName); }

    /// The message takes its place at once; its avatar may follow later.
    Task<> CreateSms(SmsModel sms);

private:
    void ScrollContent();

    Ref<UIService> _uiService;
    Ref<UILabel> _nameText;
    Ref<SceneObject> _smsContainer;
    Ref<ScrollView> _scroll;
    Tween _tweener;
};

/// One message, on the left for others and on the right for the hero.
class SmsPanel final : public Component {
public:
    static void Describe(Describer<SmsPanel>& d);
    Task<> Init(SmsModel sms);

private:
    Ref<StoryContext> _storyContext;
    Ref<UILabel> _smsText;
    Ref<Image> _avatar;
};

} // namespace Taleon
