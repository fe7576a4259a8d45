/*
 * Allocates a fresh object on each call and returns the raw pointer without keeping it, so nothing
 * here tracks or frees what was made.
 */
#include "bridge/collectionfactory.h"

IntCollection *CollectionFactory::createIntCollection() const
{
    return new IntCollection;
}

StringCollection *CollectionFactory::createStringCollection() const
{
    return new StringCollection;
}

SingleCollection *CollectionFactory::createSingleCollection() const
{
    return new SingleCollection;
}

ParamsDictionary *CollectionFactory::createParamsDictionary() const
{
    return new ParamsDictionary;
}

ProgramsDictionary *CollectionFactory::createProgramsDictionary() const
{
    return new ProgramsDictionary;
}
