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

#endif
