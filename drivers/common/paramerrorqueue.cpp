/*
 * Holds the range-check messages as string copies, first in, first out, so a caller's texts need
 * not outlive push.
 */
#include "drivers/common/paramerrorqueue.h"

#include <cstring>

#include "drivers/common/boundedtext.h"

namespace drivercommon
{

bool ParamErrorQueue::push(const char *name, const char *description)
{
    if (!name || !description)
        return false;
    // strnlen stops at the buffer size, so a result equal to it means the terminator would not
    // fit: 20 characters of name pass, 21 are refused.
    if (strnlen(name, nameSize) == nameSize
        || strnlen(description, descriptionSize) == descriptionSize)
        return false;
    messages_.push_back({ name, description });
    return true;
}

bool ParamErrorQueue::pop(char *name, char *description)
{
    if (messages_.empty())
        return false;
    copyText(name, nameSize, messages_.front().name.c_str());
    copyText(description, descriptionSize, messages_.front().description.c_str());
    messages_.pop_front();
    return true;
}

} // namespace drivercommon
