#pragma once

#include "platform/shared_instance.h"
#include "ui/frame_driver.h"

namespace morrowick::test {

// The interface's clock (frames, fades and timed steps) stepped by hand while it lives: time moves
// only when the test calls driver.advance.
struct SteppedClock {
    FrameDriver driver{FrameDriver::Manual{}};
    SteppedClock() { SharedInstance<FrameDriver>::install(&driver); }
    ~SteppedClock() { SharedInstance<FrameDriver>::install(nullptr); }
    SteppedClock(const SteppedClock &) = delete;
    SteppedClock &operator=(const SteppedClock &) = delete;
};

} // namespace morrowick::test
