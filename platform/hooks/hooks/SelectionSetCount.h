#pragma once
// How many selection sets are open: what a test reads to see that a caller
// frees every set it made.

class SelectionSetCount {
public:
    static int Open();
};
