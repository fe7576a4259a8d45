#ifndef FITTING_NL2TARGETS_H
#define FITTING_NL2TARGETS_H

// NAL-NL2 targets of 2-, 4-, 6- and 8-channel instruments, written by the target
// computation and read by the autofit. The global data object holds one of each;
// the fields come with the target computation.
struct NL2_2ChTarget {
};
struct NL2_4ChTarget {
};
struct NL2_6ChTarget {
};
struct NL2_8ChTarget {
};

#endif
