#ifndef NOAH_PRIVATEFITTINGREADER_H
#define NOAH_PRIVATEFITTINGREADER_H

#include <functional>

#include <QString>
#include <QStringList>

#include "noah/launchedsession.h"

class QDomElement;

// Reads the private fitting document that the program stored in NOAH for one
// ear into the launched-session record of the slot that serves that ear.
class PrivateFittingReader
{
public:
    // The parameter key of the family that an element name stands for; empty
    // when the name is none of the family's.
    using NameCheck = std::function<QString(int ampType, const QString &name)>;

    // What a read gives besides the record.
    struct Result {
        int code = 0; // 0, or 51 when the document is refused
        int audiogramId = 0; // the document's audiogram reference
        bool simulated = false; // the document holds a simulated session
        QStringList droppedNames; // element names that are no parameter names
    };

    // slot0Side: the ear of slot 0's instrument (0 left). The document fills
    // sessions[0] when its ear is slot 0's, else sessions[1]. A document that is
    // not well-formed, or whose ear already has a session of this launch, is
    // refused with 51 and changes nothing.
    static Result read(
        const QString &text, int slot0Side, LaunchedSession sessions[2], const NameCheck &accept);

    // The key of a name the document lists for the family (its program and
    // configuration lists and "EnvMod"); empty for any other name.
    static QString listedKey(int ampType, const QString &name);

private:
    static void readValues(const QDomElement &parent, int ampType, const NameCheck &accept,
        QMap<QString, int> &values, QStringList &dropped);
};

#endif
