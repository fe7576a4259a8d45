#ifndef PLATFORM_EXPORT_H
#define PLATFORM_EXPORT_H

// Marks what a shared library of the suite shows to its users; everything else is
// built hidden.
#define KRT_EXPORT __attribute__((visibility("default")))

#endif
