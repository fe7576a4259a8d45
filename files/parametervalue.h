#ifndef FILES_PARAMETERVALUE_H
#define FILES_PARAMETERVALUE_H

#include <QString>
#include <QVector>

// One value that a program-file reader found for an instrument's parameter
// maps: the configuration map or the map of one program, under the parameter's
// name, as a number or as a text that the parameter store reads as a decimal.
// A reader returns its values in the order in which they are to be stored; the
// store takes a value whose check reads others after them.
struct ParameterValue {
    static constexpr short configuration = -1;

    short program; // configuration, or the program counted from 0
    QString name;
    int number;
    QString text;
    bool isText;

    static ParameterValue configNumber(const QString &name, int number)
    {
        return { configuration, name, number, QString(), false };
    }
    static ParameterValue configText(const QString &name, const QString &text)
    {
        return { configuration, name, 0, text, true };
    }
    static ParameterValue paramNumber(short program, const QString &name, int number)
    {
        return { program, name, number, QString(), false };
    }
    static ParameterValue paramText(short program, const QString &name, const QString &text)
    {
        return { program, name, 0, text, true };
    }
};

using ParameterValues = QVector<ParameterValue>;

#endif
