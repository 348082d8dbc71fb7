#pragma once
// The suite's timing clocks; they measure and change nothing here.

namespace qvcommon {

inline void BeginClock(int /*clock*/) {}
inline void EndClock(int /*clock*/) {}
inline void ShowAllClock() {}
inline void ReleaseAllClock() {}

} // namespace qvcommon
