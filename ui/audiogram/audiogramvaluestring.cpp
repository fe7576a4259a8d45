/*
 * Converts the curves of an audiogram to comma-separated text and back. slotTokens writes one slot
 * with a comma after each token, so columnText only has to put two slots together and cut the last
 * comma. read splits such a text into points again, while isBlank and emptyText deal with the text
 * of an audiogram without levels.
 */
#include "ui/audiogram/audiogramvaluestring.h"

#include "app/log.h"
#include "app/quilldata.h"

QString AudiogramValueString::slotTokens(
    const QList<QPointF> &nodes, const QList<bool> &maskedFlags)
{
    QString tokens;
    // Counts the points written with a level, not the positions k, to index maskedFlags: with
    // levels at positions 2 and 5 and the flags {false, true}, position 5 takes flag 1 and gets
    // the "m".
    int found = 0;
    for (int k = 0; k < pointsPerSlot; ++k) {
        int level = noValue;
        for (const QPointF &node : nodes) {
            if (static_cast<int>(node.x()) == k)
                level = static_cast<int>(node.y());
        }
        if (level == noValue) {
            tokens += "-15,";
            continue;
        }
        tokens += QString::number(level) + (maskedFlags.value(found, false) ? "m," : ",");
        ++found;
    }
    return tokens;
}

QString AudiogramValueString::columnText(const QString &slot0Tokens, const QString &slot1Tokens)
{
    return (slot0Tokens + slot1Tokens).chopped(1);
}

QList<AudiogramValueString::Point> AudiogramValueString::read(const QString &text)
{
    QList<Point> points;
    for (QString token : text.split(',')) {
        Point point;
        if (!token.isEmpty()) {
            point.masked = token.contains('m');
            bool number = false;
            // remove changes token itself, so the record below shows it without its "m".
            point.level = token.remove('m').toInt(&number);
            if (!number)
                Log("audiogram.log", 4) << "stored audiogram token is no number: " << token;
        }
        points.append(point);
    }
    return points;
}

// The older program's blank form: 26 "-15" joined by blanks.
bool AudiogramValueString::isBlank(const QStringList &texts)
{
    const QString olderBlank = QString("-15 ").repeated(2 * pointsPerSlot).chopped(1);
    // Each form must hold for the whole row: a mix of empty and older blank texts is not blank.
    bool allEmpty = true;
    bool allOlderBlank = true;
    for (const QString &text : texts) {
        allEmpty = allEmpty && text.isEmpty();
        allOlderBlank = allOlderBlank && text == olderBlank;
    }
    return allEmpty || allOlderBlank;
}

QString AudiogramValueString::emptyText()
{
    return QString("-15,").repeated(2 * pointsPerSlot).chopped(1);
}

int (*AudiogramValueString::globalRow(int type))[pointsPerSlot]
{
    switch (type) {
    case 0:
        return glb_data.audiogramAC;
    case 1:
        return glb_data.audiogramBC;
    default:
        return glb_data.audiogramUC;
    }
}
