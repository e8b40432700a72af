#pragma once

class QThreadPool;

namespace morrowick {

// The threads that draw what the screen will need next (the sprites and the base of a new zoom, the
// table surface for a new window size) while it shows what it has: they run only when the cores have
// nothing else to do, so that on a single core the frames come first.
[[nodiscard]] QThreadPool &idleDrawingPool();

} // namespace morrowick
