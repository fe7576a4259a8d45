#ifndef NOAH_MANUFACTURERWORDS_H
#define NOAH_MANUFACTURERWORDS_H

#include <QList>

#include "instrument/genericamp.h"

// The first ten reserved words of the manufacturer data of a VarnellEG, Velion4
// or Velion6 instrument, read through its driver; empty when the read fails or
// the instrument is of another family. The families' records live in one
// translation unit each.
QList<int> manufacturerWords(GenericAmp &amp);
QList<int> velion4ManufacturerWords(GenericAmp &amp);
QList<int> velion6ManufacturerWords(GenericAmp &amp);

// The words of a record that keeps them in its array MANF_reserve.
template <typename Record> QList<int> reservedArrayWords(GenericAmp &amp)
{
    Record data {};
    if (amp.Get_MDA(1, &data) != 0)
        return {};
    QList<int> words;
    for (int i = 0; i < 10; ++i)
        words.append(data.MANF_reserve[i]);
    return words;
}

#endif
