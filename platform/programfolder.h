#ifndef PLATFORM_PROGRAMFOLDER_H
#define PLATFORM_PROGRAMFOLDER_H

#include <string>

#include "platform/export.h"

namespace platform
{

// The folder that holds the running program, without a trailing "/". Libraries
// and run-time files of the suite are found there, never through a search path.
KRT_EXPORT std::string programFolder();

// Tests that run from another folder name the program folder here; an empty text
// goes back to the folder of the running program.
KRT_EXPORT void setProgramFolder(const std::string &folder);

// Absolute path of the shared library with the given base name in the program
// folder: "<program folder>/lib<base>.so".
KRT_EXPORT std::string libraryPath(const std::string &baseName);

} // namespace platform

#endif
