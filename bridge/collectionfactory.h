/*
 * Declares a COM class without state of its own, through which clients that cannot run C++
 * constructors obtain collections. Q_INVOKABLE enters each method in the Qt meta-object, which
 * makes it callable by name at run time.
 */
#ifndef BRIDGE_COLLECTIONFACTORY_H
#define BRIDGE_COLLECTIONFACTORY_H

#include "bridge/intcollection.h"
#include "bridge/paramsdictionary.h"
#include "bridge/programsdictionary.h"
#include "bridge/singlecollection.h"
#include "bridge/stringcollection.h"
#include "platform/com/comobject.h"

// Makes new, empty lists and dictionaries; each belongs to the caller.
class KRT_EXPORT CollectionFactory : public com::Object
{
    Q_OBJECT
public:
    Q_INVOKABLE IntCollection *createIntCollection() const;
    Q_INVOKABLE StringCollection *createStringCollection() const;
    Q_INVOKABLE SingleCollection *createSingleCollection() const;
    Q_INVOKABLE ParamsDictionary *createParamsDictionary() const;
    Q_INVOKABLE ProgramsDictionary *createProgramsDictionary() const;
};

#endif
