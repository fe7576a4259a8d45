#ifndef PLATFORM_SHELLFOLDERS_H
#define PLATFORM_SHELLFOLDERS_H

#include <QString>

namespace platform
{

// The user's Documents folder, in native notation, without a trailing separator;
// empty when the system names none.
QString documentsFolder();

// The user's local application-data folder, in native notation, without a
// trailing separator; empty when the system names none.
QString localAppDataFolder();

} // namespace platform

#endif
