#ifndef TESTS_SUPPORT_WITHOUTFILERIGHTS_H
#define TESTS_SUPPORT_WITHOUTFILERIGHTS_H

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, the calling thread is held to the files' modes as an
// ordinary user is: a test that runs as root drops the rights that pass over
// them (capabilities are a thread's own), and takes them back at the end.
// Without those rights nothing changes.
class WithoutFileRights
{
public:
    WithoutFileRights()
    {
        if (!read(saved))
            return;
        __user_cap_data_struct held[2] = { saved[0], saved[1] };
        held[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped = write(held);
    }
    ~WithoutFileRights()
    {
        if (dropped)
            write(saved);
    }
    WithoutFileRights(const WithoutFileRights &) = delete;
    WithoutFileRights &operator=(const WithoutFileRights &) = delete;

private:
    static bool read(__user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        return syscall(SYS_capget, &header, data) == 0;
    }
    static bool write(__user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        return syscall(SYS_capset, &header, data) == 0;
    }

    __user_cap_data_struct saved[2] {};
    bool dropped = false;
};

#endif
