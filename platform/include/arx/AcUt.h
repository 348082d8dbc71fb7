#pragma once
// The host's utility calls of its C interface.

// Writes formatted text to the command line; answers the characters written.
int acutPrintf(const wchar_t* format, ...);
