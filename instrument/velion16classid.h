#ifndef INSTRUMENT_VELION16CLASSID_H
#define INSTRUMENT_VELION16CLASSID_H

#include <QUuid>

// The Velion16 family's COM class: the slot's driver object and every
// detection object are made from it.
inline QUuid velion16ClassId()
{
    return QUuid("{3d47f692-dca6-4a00-9431-57844ecc6b1e}");
}

#endif
