#ifndef UI_TUNING_FREQPOSINFO_H
#define UI_TUNING_FREQPOSINFO_H

// One frequency region of a response graph: the stretch [startIndex, endIndex)
// of the 65-point frequency axis that one column of the fitting table acts on.
struct freqPosInfo {
    freqPosInfo(int start, int end)
        : startIndex(start)
        , endIndex(end)
    {
    }

    int startIndex;
    int endIndex;
};

#endif
