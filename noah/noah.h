#ifndef NOAH_NOAH_H
#define NOAH_NOAH_H

#include <QObject>

#include "platform/sharedlibrary.h"

// The binding to the NOAH module library, loaded from the program folder in
// NOAH mode.
class Noah : public QObject {
    Q_OBJECT

public:
    explicit Noah(QObject *parent = nullptr);

    // The current NOAH patient's gender code; 0 when the module cannot tell.
    int getPatientGender();

private:
    platform::SharedLibrary module;
};

#endif
