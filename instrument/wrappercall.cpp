/*
 * Writes the log records of the wrapper methods, with the argument put in for every %1; a text
 * without %1 is written as it stands.
 */
#include "instrument/wrappercall.h"

#include "app/log.h"

namespace wrappercall
{

namespace
{

QString filled(const char *text, const QString &argument)
{
    return QString::fromLatin1(text).replace("%1", argument);
}

} // namespace

void write(const char *file, const char *text, const QString &argument, short result)
{
    Log(file, 4) << filled(text, argument) << result;
}

void write(const char *file, const char *text, const QString &argument)
{
    Log(file, 4) << filled(text, argument);
}

} // namespace wrappercall
