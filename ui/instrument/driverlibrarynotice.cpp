/*
 * Turns a driver library's load problem into a text for the user: the family's library is looked
 * up, asked for its problem and its path remembered, so two slots sharing one library give one
 * message.
 */
#include "ui/instrument/driverlibrarynotice.h"

#include <QCoreApplication>

#include "instrument/driverlibrary.h"
#include "instrument/familylibrary.h"

QString DriverLibraryNotice::take(GenericAmp &amp)
{
    DriverLibrary *library = familyLibrary(amp);
    if (!library || told.contains(library->path()))
        return QString();
    QString reason = library->loadProblem();
    if (reason.isEmpty())
        return QString();
    // Only a library with a problem is remembered; one without is asked again at the next call.
    told.insert(library->path());
    // The reason names the file first; the text names it once.
    const QString named = library->path() + ": ";
    if (reason.startsWith(named))
        reason.remove(0, named.size());
    return QCoreApplication::translate("Instrument",
        "The driver library\n%1\ncannot be loaded: %2.\n\n"
        "Instruments of this family cannot be read, written or tuned "
        "until the library is replaced and the program is started again.")
        .arg(library->path(), reason);
}
