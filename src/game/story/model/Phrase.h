#pragma once

namespace Taleon {

/// One line, as the story view shows it.
struct Phrase {
    QString Actor;
    bool IsHero = false;
    QString Text;
    QString ActorName;
    QString Emotion;
    bool CanShowBubble = false;
    bool IsThinking = false;
    bool IsChoice = false;
    bool NeedRerenderActor = false;
    /// Set by the view, when the text takes another number of lines than the one before.
    bool IsCountLinesChanged = false;
};

} // namespace Taleon
