#ifndef PLATFORM_COM_ANSISTRING_H
#define PLATFORM_COM_ANSISTRING_H

#include <QString>
#include <string>

#include "platform/export.h"

namespace com
{

// COM strings are Unicode; the drivers speak 8-bit text in the ANSI code page.
// Here that page is fixed, so the conversion does not depend on the computer's
// settings.
constexpr const char *ansiCodePage = "windows-1252";

// Each character must have its own code in the page: nothing is replaced by a
// look-alike. Throws com::Error when a character has none.
KRT_EXPORT std::string toAnsi(const QString &text);
// Throws com::Error when a byte has no character.
KRT_EXPORT QString fromAnsi(const std::string &text);

} // namespace com

#endif
