#ifndef FILES_CALDERPROFILEMAPPING_H
#define FILES_CALDERPROFILEMAPPING_H

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QString>

class GenericAmp;

// The profiles of a Calder program file onto the programs of a slot: each
// profile's params, in the file's own names, become the Calder family's
// per-program parameters, the program's input mode is settled, and the profile
// that the global profile data names becomes the automatic telecoil program.
class CalderProfileMapping {
public:
    explicit CalderProfileMapping(GenericAmp &amp);

    // Profiles 0 to profileCount - 1 below the "profiles" element onto programs
    // 0 to profileCount - 1; a profile that the file lacks gets only its
    // automatic-telecoil mark.
    void apply(const QDomDocument &document, const QDomElement &profiles, int profileCount);

private:
    void mapParam(short program, const QDomNodeList &params, int i);
    bool mapPlainName(short program, const QString &name, const QString &value);
    void mapIndexedName(short program, const QString &name, const QString &value);
    void mapMixedMode(short program, const QDomNodeList &params, int i);
    void settleDirectionalMode(short program, const QDomNodeList &params);

    GenericAmp &amp;
};

#endif
