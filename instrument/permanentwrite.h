#ifndef INSTRUMENT_PERMANENTWRITE_H
#define INSTRUMENT_PERMANENTWRITE_H

class GenericAmp;
class ProgressSink;

// The permanent write of one instrument: the configuration map and the program
// maps go into the family driver, then all pages are written and locked.
namespace permanentwrite {

// Which of the two maps goes into the driver first.
enum class Order { ConfigurationFirst, ProgramsFirst };

// Runs the three calls in the given order; a failing call does not stop the
// later ones, as each reports its own result. The progress, when there is one,
// steps before each call and once after the last. True only when all three
// returned 0.
bool write(GenericAmp &amp, Order order, ProgressSink *progress = nullptr);

} // namespace permanentwrite

#endif
