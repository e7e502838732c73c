/*
 * Turns one script line into what the player sees and into a translation unit. The constructor
 * reads the opening smiley once, and `Execute` then works from the stored emotion and flags.
 * `GetXliff` takes the export path instead, where the actor and emotions carry over from line to
 * line in the shared context, so lines must be exported in script order.
 */
#include "engine/instruction/TextInstruction.h"

#include "engine/IStoryEngineListener.h"
#include "engine/StoryEngine.h"
#include "engine/characters/model/EmotionType.h"

namespace Taleon {

using EmotionTypeUtils::SMILE_LENGTH;

TextInstruction::TextInstruction(QString text, QString actor) : Text(std::move(text)), Actor(std::move(actor)) {
    WaitTap = true;
    // A text shorter than a smiley is tested whole, since `left` gives what there is.
    if (const QStringView smiley = QStringView(Text).left(SMILE_LENGTH); EmotionTypeUtils::HasSmile(smiley)) {
        _emotion = std::int8_t(EmotionTypeUtils::GetBySmile(smiley));
    }
    // What follows the smiley and the character after it.
    _speaks = _emotion == NO_EMOTION ? !Text.isEmpty() : Text.size() > SMILE_LENGTH + 1;
    _hasActor = !Actor.isEmpty();
}

QString TextInstruction::FindEmotion() const {
    return _emotion == NO_EMOTION ? QString() : EmotionTypeUtils::NameOf(EmotionType(_emotion));
}

// Cuts by position without looking for a smiley, so `GetText` and `Spoken` check `_emotion` first.
QString TextInstruction::GetTextWithoutSmile() const {
    return Text.mid(SMILE_LENGTH + 1);
}

QString TextInstruction::GetText() const {
    return _emotion == NO_EMOTION ? Text : GetTextWithoutSmile();
}

const QString& TextInstruction::Spoken() {
    if (_emotion == NO_EMOTION) {
        return Text;
    }
    // Null means not made yet. `Execute` comes here only when `_speaks` is set, so the cut text
    // has at least one character and is not made again.
    if (_afterSmiley.isNull()) {
        _afterSmiley = GetTextWithoutSmile();
    }
    return _afterSmiley;
}

void TextInstruction::Execute(StoryEngine& engine) {
    if (engine.IsPlayToOption) {
        engine.Next();
        return;
    }
    // A line that is only a smiley sets the emotion and does not wait for a tap. This is set
    // before the listener check, so it holds without a listener too.
    WaitTap = _speaks;

    const Ref<IStoryEngineListener> listener = engine.StoryController;
    if (!listener) {
        return;
    }
    if (_emotion != NO_EMOTION) {
        listener->ChangeEmotion(EmotionTypeUtils::NameOf(EmotionType(_emotion)), false);
    }
    if (!_speaks) {
        return;
    }
    if (_hasActor) {
        listener->ChangeActor(Actor);
    }
    listener->ChangeText(Spoken());
}

std::vector<XliffNode> TextInstruction::GetXliff(const StoryEngine&, XliffContext& context) const {
    if (!Actor.isEmpty()) {
        context.CurrentActor = Actor;
    }
    if (const QString emotion = FindEmotion(); !emotion.isEmpty() && !context.CurrentActor.isEmpty()) {
        context.Emotions[context.CurrentActor] = emotion;
    }
    // The actor and emotion are recorded by now, so a line with blank text still affects the notes
    // of later ones.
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
