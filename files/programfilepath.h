#ifndef FILES_PROGRAMFILEPATH_H
#define FILES_PROGRAMFILEPATH_H

#include <QString>

// File names of program files as the configuration gives them.
class ProgramFilePath
{
public:
    // The configuration is written on Windows, where a backslash separates
    // folders too.
    static QString fromNative(const QString &name);

    // The path of a file that comes with the program: the name within the
    // folder. Empty when the name leads out of the folder: an absolute name, a
    // name that climbs out with "..", or a link to a place outside it.
    static QString inFolder(const QString &folder, const QString &name);
};

#endif
