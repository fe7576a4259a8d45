#include "app/confquery.h"

#include <QDir>
#include <QUrl>
#include <QXmlQuery>

QStringList confQuery(const QString &query)
{
    QXmlQuery xmlQuery;
    // The file names in queries are relative to the working folder, which is the
    // program folder once start-up has set it.
    xmlQuery.setQuery(query, QUrl::fromLocalFile(QDir::currentPath() + "/"));
    QStringList result;
    if (xmlQuery.isValid())
        xmlQuery.evaluateTo(&result);
    return result;
}

QString confSetting(const QString &elementPath)
{
    return confQuery("doc('krt-conf.xml')//" + elementPath + "/normalize-space(string())").value(0);
}

QString confModelProperty(int modelId, const QString &property)
{
    // The identifier is an integer written in decimal, so the query text cannot be
    // shaped by outside input.
    return confQuery(QString("doc('krt-conf.xml')/root/HA-library/family/model[model-id=%1]/")
                         .arg(modelId)
                     + property + "/normalize-space(string())")
        .value(0);
}
