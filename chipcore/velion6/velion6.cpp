/*
 * Holds the out-of-line destructor, the one member the class declares.
 */
#include "chipcore/velion6/velion6.h"

Velion6::~Velion6() = default;
