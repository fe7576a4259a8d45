#ifndef CHIPCORE_CHIPCORETYPES_H
#define CHIPCORE_CHIPCORETYPES_H

#include <map>
#include <string>

// Name to text, such as a programmer's version information.
typedef std::map<std::string, std::string> StringPairMap;

#endif
