/*
 * Registers each component under the name scenes use; Waiter adds its Loop sequence.
 */
#include "bench/components/bench_components.h"

namespace arcade::bench {

ARCADE_COMPONENT(Idler) {}
ARCADE_COMPONENT(Mover) {}
ARCADE_COMPONENT(Turner) {}
ARCADE_COMPONENT(Waiter) { c.sequence("Loop", &Waiter::Loop); }

}  // namespace arcade::bench
