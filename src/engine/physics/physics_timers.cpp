// The physics library times each part of every step for a profile we never read, and each
// of those reads of the clock cost more than the rest of a small step's solving (seen as a
// few percent of every step, more in a verification). Its timers are defined here as free:
// the shared library calls them through the program, which comes first. (The browser links
// the library statically and keeps its own.)
#ifndef __EMSCRIPTEN__
#include <box2d/b2_timer.h>

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0.0f; }
#endif
