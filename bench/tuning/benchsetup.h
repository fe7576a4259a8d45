#ifndef BENCH_TUNING_BENCHSETUP_H
#define BENCH_TUNING_BENCHSETUP_H

class GenericAmp;

// The configuration file the instruments read, written into the working folder
// with the ear layout and graph colours of the delivered file,
// so that no warning waits for an answer during a run.
void writeBenchConfiguration();
// A Velion4 without a live instrument, on its defaults, program 1, with no
// curves or targets yet.
void simulateVelion4(GenericAmp &amp);

#endif
