// What follows a commit of the preferences store. On a desktop the commit itself is on disk; in the
// browser the store's folder is a copy in memory that the page writes to IndexedDB, so every commit
// asks the page to write it at once.
#pragma once

namespace arcade {

void storeCommitted();

}  // namespace arcade
