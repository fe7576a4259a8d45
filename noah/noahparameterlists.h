#ifndef NOAH_NOAHPARAMETERLISTS_H
#define NOAH_NOAHPARAMETERLISTS_H

#include <QStringList>

// The per-family parameter names of the private fitting document that the
// program stores in NOAH: letter for letter and in the order of the stored
// format. A family without lists (and every unknown code) gets empty lists.
class NoahParameterLists
{
public:
    static QStringList programNames(int ampType);
    static QStringList configNames(int ampType);
    // The slot's key of a listed name: the name itself, but where the list
    // spells a key otherwise than the family's instrument does.
    static QString slotKey(int ampType, const QString &listedName);
};

#endif
