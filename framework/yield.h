#pragma once

namespace fw {

// Lets pending events run, at most about every 10 ms; otherwise it costs a few nanoseconds.
void Yield();

}  // namespace fw
