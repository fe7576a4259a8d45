#ifndef INSTRUMENT_VELION16CALL_H
#define INSTRUMENT_VELION16CALL_H

#include <QString>
#include <QVariantList>

class QObject;

// A member of the Velion16 family's COM object by name, its answer as a
// result; -2 when there is no object or the call fails.
[[nodiscard]] short velion16Result(
    QObject *device, const char *member, const QVariantList &arguments = {});

// An item of the dictionary that a member of the Velion16 COM object answers
// (its detection information, its status); 0 when there is no object, no
// dictionary or no such item.
int velion16Item(QObject *device, const char *member, const QString &key);

#endif
