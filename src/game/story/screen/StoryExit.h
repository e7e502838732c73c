#pragma once

#include "game/base/navigation/HomeScreenArguments.h"
#include "platform/async/Task.h"

namespace Taleon {

/// The ways from the loading screen and the story screen back to the home screen.
namespace StoryExit {

void ToHome(HomeScreenArguments arguments);
/// Tells the reader that the chapter cannot be read, and leads back to its book's page once they close the alert.
void ToBookOfUnreadableChapter(int bookId);
/// Tells the reader that another device has read on in the book since this one last saved, so that the other's reading
/// stands, and leads to its book's page once they close the alert.
void ToBookReadOnElsewhere(int bookId);
/// Brings the news up to date on the way. After a first chapter it loads what the first start has left out instead.
Task<> AfterChapter(HomeScreenArguments arguments);

} // namespace StoryExit

} // namespace Taleon
