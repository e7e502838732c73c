#include "engine/instruction/TextInstruction.h"

#include "engine/IStoryEngineListener.h"
#include "engine/StoryEngine.h"
#include "engine/characters/model/EmotionType.h"

namespace Taleon {

using EmotionTypeUtils::SMILE_LENGTH;

TextInstruction::TextInstruction(QString text, QString actor)
    : Text(std::move(text)), Actor(std::move(actor)),
      _emotion(EmotionTypeUtils::GetNameBySmile(QStringView(Text).left(SMILE_LENGTH))),
      _spoken(_emotion.isEmpty() ? Text : GetTextWithoutSmile()) {
    WaitTap = true;
    _showsEmotion = !_emotion.isEmpty();
    _speaks = !_spoken.isEmpty();
    _hasActor = !Actor.isEmpty();
}

QString TextInstruction::GetTextWithoutSmile() const {
    return Text.mid(SMILE_LENGTH + 1);
}

QString TextInstruction::GetText() const {
    return _spoken;
}

void TextInstruction::Execute(StoryEngine& engine) {
    if (engine.IsPlayToOption) {
        engine.Next();
        return;
    }
    WaitTap = _speaks;

    const Ref<IStoryEngineListener> listener = engine.StoryController;
    if (!listener) {
        return;
    }
    if (_showsEmotion) {
        listener->ChangeEmotion(_emotion, false);
    }
    if (!_speaks) {
        return;
    }
    if (_hasActor) {
        listener->ChangeActor(Actor);
    }
    listener->ChangeText(_spoken);
}

std::vector<XliffNode> TextInstruction::GetXliff(const StoryEngine&, XliffContext& context) const {
    if (!Actor.isEmpty()) {
        context.CurrentActor = Actor;
    }
    if (const QString emotion = FindEmotion(); !emotion.isEmpty() && !context.CurrentActor.isEmpty()) {
        context.Emotions[context.CurrentActor] = emotion;
    }
    const QString text = GetText();
    if (IsBlankText(text)) {
        return {};
    }
    const QString id = context.CurrentActor + u'_' + QString::number(Line);
    return {{.Id = id, .Line = Line, .Source = text, .Note = GetTextNote(context)}};
}

QString TextInstruction::GetEmotion(const XliffContext& context) {
    return context.Emotions.Get(context.CurrentActor);
}

QString TextInstruction::GetTextNote(const XliffContext& context) {
    const QString& actor = context.CurrentActor;
    const QString speaker = actor.isEmpty() ? "character" : actor;
    const QString note = actor == u"think" ? "hero's thoughts" : QString(speaker + "'s speech");
    const QString emotion = GetEmotion(context);
    return emotion.isEmpty() ? note : note + ", " + emotion + " emotion";
}

} // namespace Taleon
