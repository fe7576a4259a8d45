#ifndef APP_LOG_H
#define APP_LOG_H

#include <QHash>
#include <QMap>
#include <QString>
#include <QVector>

class QFile;

// One log record per statement:
//     Log("GenericAmp.log", side) << "detect = " << result;
// appends a line break, "[yyyy-MM-ddThh:mm:ss.zzz] " and the values back to back
// to the topic file in the working folder. Side 0 and 1 write to "leftUi--" and
// "rightUi--" files; any other side (usually 4) to the topic file itself.
// Records are only kept when a file "qqq" is in the working folder at the first
// record of the run.
class Log
{
public:
    Log(const QString &fileName, int side);
    Log(const char *fileName, int side);
    Log(const Log &other);
    Log &operator=(const Log &) = delete;
    ~Log();

    Log &operator<<(const char *text);
    Log &operator<<(const QString &text);
    Log &operator<<(bool value);
    Log &operator<<(int value);
    Log &operator<<(long value);
    Log &operator<<(short value);
    Log &operator<<(double value);
    Log &operator<<(float value);
    Log &operator<<(const QVector<float> &values);
    Log &operator<<(const QMap<QString, short> &values);
    Log &operator<<(const QHash<QString, short> &values);
    Log &operator<<(const QMap<QString, long> &values);
    Log &operator<<(const QHash<QString, long> &values);

    // A text from outside as it may stand in one record: a backslash and every
    // control character (line breaks above all, which would start a record of
    // their own) written as an escape, "\\", "\n", "\r", "\t" or "\u001b".
    static QString escaped(const QString &text);

    // Decides the switch now, if no record has decided it yet. The program calls it
    // during static construction, so "qqq" is looked for in the start folder.
    static void decideSwitch();
    // Whether records are kept in this run.
    static bool enabled();
    // Tests only: forget the decision so the next record decides again.
    static void resetSwitchForTest();

private:
    struct Shared;
    template <typename Map> Log &writeNameValues(const Map &values);
    void open(const QString &fileName, int side);

    Shared *shared;
    QFile *file;
};

#endif
