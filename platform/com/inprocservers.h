#ifndef PLATFORM_COM_INPROCSERVERS_H
#define PLATFORM_COM_INPROCSERVERS_H

#include <QString>
#include <QUuid>

#include "platform/com/comerror.h"
#include "platform/export.h"

namespace com
{

// The registrations of in-process servers installed by other programs, in place
// of the system registry: the file "krt-com-classes.ini" in the user's
// configuration folder holds, per class identifier (as group name), the absolute
// path of the server library ("InprocServer"). The file is the user's to edit,
// so a library is loaded only from where the driver libraries come from: the
// program folder, or a folder of the system's libraries, links resolved.
// Loading the library enters its type library in the ClassTable; it stays
// loaded for the rest of the run.
class KRT_EXPORT InprocServers
{
public:
    static QString registrationFile();
    // Ok when the class's server is loaded; ClassNotRegistered when the class has
    // no registration, its library lies elsewhere or cannot be loaded.
    static Status load(const QUuid &classId);
    // An absolute path of an existing file within the program folder or a
    // system library folder, once every link in it is followed.
    static bool isTrustedLocation(const QString &path);
};

} // namespace com

#endif
