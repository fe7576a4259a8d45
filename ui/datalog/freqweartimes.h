#ifndef UI_DATALOG_FREQWEARTIMES_H
#define UI_DATALOG_FREQWEARTIMES_H

#include <array>

#include "ui/datalog/bargraph.h"

// Green bars of wearing times or of the environment's sound levels; the
// wear-time operations caption the average time per wearing.
class FreqWearTimes : public BarGraph
{
    Q_OBJECT

public:
    explicit FreqWearTimes(QWidget *parent = nullptr);

    // count bars labelled 01, 02, ...
    void setData(const int *values, int count, float totalHours);
    // Eight bars of wear-time ranges.
    void setWearRanges(const std::array<int, 8> &values, float totalHours);
    // One bar per sound-level range, the sum of its five programs' values.
    void setEnvironmentRanges(const std::array<int, 5> &below50, const std::array<int, 5> &from50,
        const std::array<int, 5> &from60, const std::array<int, 5> &from70,
        const std::array<int, 5> &above80);

private:
    void finish();
    void setWearCaption(float totalHours);
};

#endif
