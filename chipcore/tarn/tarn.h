#ifndef CHIPCORE_TARN_TARN_H
#define CHIPCORE_TARN_TARN_H

#include "chipcore/chipcore.h"

// A chip driver never finished: detection answers 1000 at once and the image
// operations have no body, so nothing can create one.
class Tarn : public Chipcore
{
public:
    ~Tarn() override;
    int16_t detect() override;
    virtual bool isIncomplete();
};

#endif
