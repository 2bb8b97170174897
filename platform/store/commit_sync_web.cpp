// In the browser: the page writes the store's folder to IndexedDB (one write at a time, another after
// it when commits came meanwhile).
#include <emscripten.h>

#include "platform/store/commit_sync.h"

namespace arcade {

void storeCommitted() {
  EM_ASM({
    if (Module.onStoreCommitted) Module.onStoreCommitted();
  });
}

}  // namespace arcade
