#ifndef UI_INSTRUMENT_DRIVERLIBRARYNOTICE_H
#define UI_INSTRUMENT_DRIVERLIBRARYNOTICE_H

#include <QSet>
#include <QString>

class GenericAmp;

// What the instrument screen tells of a family whose driver library cannot be
// loaded (missing, damaged or of another kind): the library, the reason and
// what it means for the user, once per library file while the screen lives.
class DriverLibraryNotice
{
public:
    // The text for the slot's family; empty when its library is loaded, when
    // the family has none, and when that library was told before.
    QString take(GenericAmp &amp);

private:
    QSet<QString> told;
};

#endif
