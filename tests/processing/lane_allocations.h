// Counts what the test program allocates inside the lanes' tasks, which promise to allocate
// nothing: every operator new of this program passes through the count.
#pragma once

#include <cstdint>

namespace tembrix::testing {

// Allocations made inside a lane's task (InsideLane) since the program started.
int64_t LaneAllocations();

}  // namespace tembrix::testing
