// On a desktop SQLite's synced commit is the whole job.
#include "platform/store/commit_sync.h"

namespace arcade {

void storeCommitted() {}

}  // namespace arcade
