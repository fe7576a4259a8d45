#ifndef PLATFORM_COM_INPROCSERVERS_H
#define PLATFORM_COM_INPROCSERVERS_H

#include <QString>
#include <QUuid>

#include "platform/com/comerror.h"
#include "platform/export.h"

namespace com {

// The registrations of in-process servers installed by other programs, in place
// of the system registry: the file "krt-com-classes.ini" in the user's
// configuration folder holds, per class identifier (as group name), the absolute
// path of the server library ("InprocServer"). Loading the library enters its
// type library in the ClassTable; it stays loaded for the rest of the run.
class KRT_EXPORT InprocServers {
public:
    static QString registrationFile();
    // Ok when the class's server is loaded; ClassNotRegistered when the class has
    // no registration or its library cannot be loaded from an absolute path.
    static Status load(const QUuid &classId);
};

} // namespace com

#endif
