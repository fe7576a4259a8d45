#ifndef APP_CONFQUERY_H
#define APP_CONFQUERY_H

#include <QString>
#include <QStringList>

// Evaluates an XQuery over the organisation's configuration and returns the
// resulting strings in document order; empty when nothing results or anything
// fails. Queries name the file themselves: "doc('krt-conf.xml')//db-type/...".
QStringList confQuery(const QString &query);

// The first result of a setting query ("doc('krt-conf.xml')//<path>/normalize-space(string())"),
// empty when there is none.
QString confSetting(const QString &elementPath);

// The first result of a model property query for the model with that identifier.
QString confModelProperty(int modelId, const QString &property);

// While a hold lives, the queries take the working folder, and each file they
// read, as they were when the first query under the hold looked at them, and do
// not look at them again: one operation asks its many questions of one
// configuration. Holds nest; after the outermost one ends, the folder and the
// files are looked at again.
class ConfQueryHold
{
public:
    ConfQueryHold();
    ~ConfQueryHold();
    ConfQueryHold(const ConfQueryHold &) = delete;
    ConfQueryHold &operator=(const ConfQueryHold &) = delete;
};

#endif
