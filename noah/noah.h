#ifndef NOAH_NOAH_H
#define NOAH_NOAH_H

#include <QObject>
#include <QString>

#include "platform/sharedlibrary.h"

// The binding to the NOAH module library, loaded from the program folder in
// NOAH mode.
class Noah : public QObject {
    Q_OBJECT

public:
    explicit Noah(QObject *parent = nullptr);

    // The current NOAH patient's gender code; 0 when the module cannot tell.
    int getPatientGender();
    // The module's text of its last error; empty when it cannot tell.
    QString getLastError();
    // Writes the records of a failed module call to "noah.log" and returns the
    // text of the code.
    QString errorText(const QString &function, int code);

private:
    platform::SharedLibrary module;
};

#endif
