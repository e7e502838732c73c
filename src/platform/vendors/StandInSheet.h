#pragma once

#include "platform/async/Task.h"

namespace Taleon {

/// The sheet on which a stand-in plays a vendor's own interface. It lies over the whole game and says that it is a
/// stand-in.
namespace StandInSheet {

struct Choice {
    /// The button's object name, and the answer.
    QString Name;
    QString Caption;
};

struct Question {
    QString Title;
    QString Heading;
    QString Text;
    /// The first is the main one.
    std::vector<Choice> Buttons;
};

/// The name of the button that was tapped.
Task<QString> Ask(Question question);

} // namespace StandInSheet

} // namespace Taleon
