/*
 * Reads style sheets as UTF-8 text and puts them on widgets.
 */
#include "app/stylesheet.h"

#include <QFile>
#include <QWidget>

QString styleFolder()
{
    return "style";
}

QString readStyleSheet(const QString &fileName)
{
    QFile file(styleFolder() + "/" + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QByteArray bytes = file.readAll();
    // The text ends at the first zero byte, if the file has one.
    return QString::fromUtf8(
        bytes.constData(), static_cast<int>(qstrnlen(bytes.constData(), bytes.size())));
}

void applyStyleSheet(QWidget *widget, const QString &fileName)
{
    // An unreadable or empty file leaves the widget's present style as it was.
    const QString text = readStyleSheet(fileName);
    if (!text.isEmpty())
        widget->setStyleSheet(text);
}
