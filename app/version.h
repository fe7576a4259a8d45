#ifndef APP_VERSION_H
#define APP_VERSION_H

// The program version of this release.
inline constexpr const char programVersion[] = "2.3.6375";

#endif
