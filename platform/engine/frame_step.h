// The running engine's deltaTime(), which the engine keeps as it enters and leaves its phases: the
// call every per-frame component makes, once or twice a frame, is then a load and not a call.
#pragma once

namespace arcade::detail {

inline const float noStep = 0;  // with no engine alive
inline const float* runningStep = &noStep;

}  // namespace arcade::detail
