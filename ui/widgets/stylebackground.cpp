/*
 * Finds a widget's image url in style sheet text and paints a picture from such a url across a
 * window.
 */
#include "ui/widgets/stylebackground.h"

#include <QPainter>
#include <QPixmap>
#include <QRegExp>
#include <QWidget>

QString styleSheetImageUrl(const QString &styleSheet, const QString &objectName)
{
    // The greedy start makes the last matching rule win, and border-image matches as well as
    // image.
    QRegExp rule(".*#" + QRegExp::escape(objectName)
        + "\\s*\\{[^\\{]*image\\s*:\\s*url\\s*\\(([^\\)]+)[^\\}]+\\}");
    return rule.indexIn(styleSheet, 0) >= 0 ? rule.cap(1) : QString();
}

void paintStyleBackground(QWidget &window, QPixmap *&picture, const QString &url)
{
    // The caller's pointer must start null and persist between paints.
    if (!picture) {
        picture = new QPixmap;
        picture->load(url);
    }
    if (picture->isNull())
        return;
    *picture = picture->scaled(window.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter(&window).drawPixmap(0, 0, *picture);
}
