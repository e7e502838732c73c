#pragma once

#include "content/Content.h"
#include "store/BookStore.h"

namespace Taleon::Standin {

/// Writes each book of the content, with its chapters and scripts, into the store when the store has not got that book
/// as the content now has it: on the first start, after the content changed, and after a test laid an override over it.
/// Such a book starts again from the content, and what the editor had changed in it is lost; the editor's own books
/// stay.
void SeedStore(BookStore& store, Database& database, const Content& content, Seconds now);

} // namespace Taleon::Standin
