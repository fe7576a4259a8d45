#ifndef TESTS_INSTRUMENT_FAKEVELION16_H
#define TESTS_INSTRUMENT_FAKEVELION16_H

#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

#include "bridge/paramsdictionary.h"
#include "bridge/programsdictionary.h"
#include "platform/com/comobject.h"

// A slot's Velion16 COM object that hands out the programs and the status it
// is given, each key in the order given; a program without an entry has no
// dictionary.
class FakeVelion16 : public com::Object
{
    Q_OBJECT
public:
    using Program = QVector<QPair<QString, int>>;

    Q_INVOKABLE ProgramsDictionary *GetParams() const;
    Q_INVOKABLE ParamsDictionary *GetStatus() const;
    Q_INVOKABLE short SetRLChannel(short channel);

    QMap<int, Program> programs;
    Program status;
};

#endif
