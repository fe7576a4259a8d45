#ifndef CHIPCORE_VELION6_VELION6_H
#define CHIPCORE_VELION6_VELION6_H

#include "chipcore/chipcore.h"

// A chip driver never finished: the image operations have no body, so nothing
// can create one.
class Velion6 : public Chipcore
{
public:
    ~Velion6() override;
};

#endif
