#ifndef NOAH_NOAHAUDIOGRAMREADER_H
#define NOAH_NOAHAUDIOGRAMREADER_H

#include <QString>

class QDomElement;

// One audiogram as the program keeps it: per slot (0, 1) and point (125 Hz to
// 8 kHz, 13 points) the air- and bone-conduction thresholds and the
// uncomfortable levels in dB HL, -15 for no value, and one masked flag per
// slot and point.
struct NoahAudiogram {
    NoahAudiogram();

    int ac[2][13];
    int bc[2][13];
    int uc[2][13];
    bool masked[2][13];
};

// Reads HIMSA's audiogram document: the pure-tone thresholds (air, bone,
// insert phones) with their masking and the uncomfortable levels.
class NoahAudiogramReader
{
public:
    static constexpr int audiogramFrequencies[13]
        = { 125, 180, 250, 375, 500, 750, 1000, 1500, 2000, 3000, 4000, 6000, 8000 };

    // slot0Side: the ear slot 0 serves (0 left), which decides the slot of each
    // ear. 0 when read (also when nothing matched), 53 when not well-formed XML;
    // the audiogram is cleared first either way.
    [[nodiscard]] static int read(const QString &text, int slot0Side, NoahAudiogram &audiogram);

private:
    static void readCurve(
        const QDomElement &curve, bool uncomfortable, int slot0Side, NoahAudiogram &audiogram);
};

#endif
