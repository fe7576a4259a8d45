#ifndef UI_DATALOG_VOLUMECONTROLSETTINGS_H
#define UI_DATALOG_VOLUMECONTROLSETTINGS_H

#include <array>

#include "ui/datalog/bargraph.h"

// Red bars of volume-control positions or of each program's volume-control
// setting.
class VolumeControlSettings : public BarGraph
{
    Q_OBJECT

public:
    explicit VolumeControlSettings(QWidget *parent = nullptr);

    // count bars of the positions 00, 01, ..., captioned with the average
    // position chosen.
    void setData(const int *values, int count);
    // Five bars, one per program.
    void setProgramValues(const std::array<int, 5> &values);
};

#endif
