#ifndef FITTING_TARGETRECORDLOG_H
#define FITTING_TARGETRECORDLOG_H

#include <QString>

#include "app/log.h"

// The lines "<prefix><label>.<field>[i] = value" and "<prefix><label>.<field> = value"
// that the automatic fit writes of a family target record to the slot's
// "GenericAmp.log".
class TargetRecordLog
{
public:
    TargetRecordLog(int side, const char *prefix, const char *label);

    template <typename T> void array(const char *field, const T *values, int count) const
    {
        for (int i = 0; i < count; ++i)
            Log("GenericAmp.log", side) << prefix << field << "[" << i << "] = " << values[i];
    }
    template <typename T> void value(const char *field, T v) const
    {
        Log("GenericAmp.log", side) << prefix << field << " = " << v;
    }
    void gains(const float *sng50, const float *sng80) const
    {
        array("sng50", sng50, 11);
        array("sng80", sng80, 11);
    }
    template <typename Record> void gains(const Record &record) const
    {
        gains(record.sng50, record.sng80);
    }
    // One plain line "<text><value>".
    template <typename T> void line(const char *text, T v) const
    {
        Log("GenericAmp.log", side) << text << v;
    }

private:
    int side;
    QString prefix;
};

#endif
