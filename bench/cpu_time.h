// Clock readings for the benchmarks: elapsed time, and CPU time of the calling
// thread or of the whole process (a software renderer's threads included).
#pragma once
#include <ctime>

inline double ClockMs(clockid_t clock) {
  timespec t;
  clock_gettime(clock, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
inline double ThreadCpuMs() { return ClockMs(CLOCK_THREAD_CPUTIME_ID); }
inline double ProcessCpuMs() { return ClockMs(CLOCK_PROCESS_CPUTIME_ID); }
inline double WallMs() { return ClockMs(CLOCK_MONOTONIC); }
