/*
 * Defines the constructor and the protected destructor, which keeps outside code from deleting
 * through an MDA pointer.
 */
#include "chipcore/mda.h"

MDA::MDA() = default;

MDA::~MDA() = default;
