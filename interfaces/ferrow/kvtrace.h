#ifndef INTERFACES_FERROW_KVTRACE_H
#define INTERFACES_FERROW_KVTRACE_H

#include <cstdint>
#include <string>

namespace ferrow
{

const char *kvErrorName(int32_t result);

// The library's diagnostic output to the debugger output: an indented call trace
// and messages with the trace flag, and an error line for every failing call with
// the error flag.
class KvTrace
{
public:
    void setFlags(uint32_t flags);
    bool timingFlag() const { return timing_; }
    bool extraDataFlag() const { return extraData_; }

    void enter(const char *name);
    // Returns the result, so that a call can end with it.
    int32_t exit(const char *name, int32_t result);
    void message(const char *format, ...) __attribute__((format(printf, 2, 3)));

private:
    std::string indent() const;

    bool trace_ = false;
    bool timing_ = false;
    bool extraData_ = false;
    bool errorLine_ = false;
    int depth_ = 0;
};

} // namespace ferrow

#endif
