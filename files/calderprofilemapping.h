#ifndef FILES_CALDERPROFILEMAPPING_H
#define FILES_CALDERPROFILEMAPPING_H

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QString>
#include <QStringList>

#include <utility>

#include "files/parametervalue.h"

// The profiles of a Calder program file as the programs of a slot: each
// profile's params, in the file's own names, become the Calder family's
// per-program parameters, the program's input mode is settled, and the profile
// that the global profile data names becomes the automatic telecoil program.
class CalderProfileMapping
{
public:
    // Maps profiles 0 to profileCount - 1 below the "profiles" element onto
    // programs 0 to profileCount - 1; a profile that the file lacks gets only
    // its automatic-telecoil mark.
    CalderProfileMapping(
        const QDomDocument &document, const QDomElement &profiles, int profileCount);

    // The per-program values, in the order in which they are to be stored.
    const ParameterValues &values() const { return mapped; }
    // The automatic telecoil program counted from 1; past every profile when
    // the file names none of them.
    int telecoilProgram() const { return atcProgram; }
    // The params whose value was refused, each named by its file name and
    // profile with its value; nothing was stored for them.
    const QStringList &refused() const { return refusals; }

private:
    void mapParam(short program, const QDomNodeList &params, int i);
    [[nodiscard]] bool mapPlainName(short program, const QString &name, const QString &value);
    void mapIndexedName(short program, const QString &name, const QString &value);
    void mapMixedMode(short program, const QDomNodeList &params, int i);
    void settleDirectionalMode(short program, const QDomNodeList &params);

    void storeBandValue(short program, const QString &name, const QString &parameter,
        const QString &value, std::pair<int, int> range);
    void store(short program, const QString &parameter, int value);
    void storeText(short program, const QString &parameter, const QString &value);

    ParameterValues mapped;
    QStringList refusals;
    int atcProgram;
};

#endif
