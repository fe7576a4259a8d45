#ifndef UI_AUDIOGRAM_AUDIOGRAMVALUESTRING_H
#define UI_AUDIOGRAM_AUDIOGRAMVALUESTRING_H

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

// The text form of one curve type of both slots: per point one token, the
// level in dB HL followed by "m" when masked, or "-15" for a point without a
// level; 13 tokens of slot 0 then 13 of slot 1, joined by ",". The same tokens,
// each with its comma, make up the screen's working strings of one slot.
class AudiogramValueString
{
public:
    static constexpr int pointsPerSlot = 13;
    static constexpr int noValue = -15;

    // One point read back from a token.
    struct Point {
        int level = noValue;
        bool masked = false;
    };

    // The 13 tokens of one slot's curve, each followed by ",". A point's masked
    // flag is the flag at its position among the curve's points.
    static QString slotTokens(const QList<QPointF> &nodes, const QList<bool> &maskedFlags);
    // The stored text of both slots' working strings: the final "," dropped.
    static QString columnText(const QString &slot0Tokens, const QString &slot1Tokens);
    // The points of a text in token order, as many as it holds: the level is
    // the token without any "m" (0 when the rest is no number, with a record in
    // "audiogram.log"); an empty token holds no level.
    static QList<Point> read(const QString &text);
    // Whether the stored texts of a row (or no row) stand for no audiogram.
    static bool isBlank(const QStringList &texts);
    // The text that a save of an empty audiogram stores.
    static QString emptyText();

    // The global array of a curve type (0 air, 1 bone, 2 uncomfortable level).
    static int (*globalRow(int type))[pointsPerSlot];
};

#endif
