#pragma once

namespace morrowick {

// Gives the calling thread a lower share of the processor than the interface's thread whenever both
// want it, without ever starving it: work that can wait a frame (decoding a thumbnail) then never
// makes a frame late on a machine with one or two cores. A thread keeps it to its end, so this is for
// the threads of a pool that only does such work. Does nothing where the system has no such setting.
void lowerThisThreadsShare();

// While the interface is busy frame after frame (a window being dragged to a new size), work that can
// wait is held back: each call holds it for the next `ms` milliseconds, from now. A job that can wait
// calls waitWhileBackgroundWorkIsHeld before it begins; one already under way goes on.
void holdBackgroundWorkFor(int ms);
void waitWhileBackgroundWorkIsHeld();

// Hands the memory the process has freed back to the system: the allocator keeps what was freed for
// later (pictures decoded on worker threads leave whole arenas of it), so a process that let go of a
// large cache would go on holding it. It takes a few milliseconds: call it off the interface's thread.
void giveBackFreedMemory();

} // namespace morrowick
