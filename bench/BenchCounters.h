#pragma once
// What the benchmarks report beside their times: the thread's processor
// time (a shared machine inflates wall time) and the process's peak
// resident size.

#include <ctime>
#include <fstream>
#include <string>

namespace benchcounters {

// Seconds of processor time this thread has used.
inline double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The process's peak resident size so far (VmHWM), in megabytes; 0 when
// the kernel does not say.
inline double peakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = 0.0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0.0;
}

// Starts the peak over from the present resident size.
inline void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

} // namespace benchcounters
