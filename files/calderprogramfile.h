#ifndef FILES_CALDERPROGRAMFILE_H
#define FILES_CALDERPROGRAMFILE_H

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include "files/parametervalue.h"

// The program file of a Calder model: an XML document of its calibration,
// profiles and device settings, named by the model's "program-file" in
// "krt-conf.xml". Look-ups treat a missing element as an empty one and a
// missing text as empty text.
class CalderProgramFile
{
public:
    // The calibration that the file gives the instrument.
    struct Calibration {
        short inputCal[32];
        short outputCal[32];
        short words[5];
    };

    // Finds and parses the model's file; false, with the reason, when there is
    // none, its name leads out of the program folder, or the XML pre-pass or the
    // parser refuses it.
    [[nodiscard]] bool open(short modelId);

    const QDomDocument &document() const { return doc; }
    QString fileName() const { return name; }
    [[nodiscard]] QString errorText() const { return error; }

    // The calibration; 0 for every item that the file lacks.
    Calibration calibration() const;
    // MaxNumberOfProfiles, held within 0 and the most programs a slot has.
    int profileCount(int mostPrograms) const;
    // The configuration values of the device settings, the start-up delay and
    // the extra parameter group, in the order in which they are to be stored.
    ParameterValues configuration() const;

    // The "program-file" of the last model in "krt-conf.xml" whose "model-id"
    // reads exactly as the id in decimal; empty when none does.
    static QString fileNameOf(short modelId);

    // The first element of the name below the node, at any depth.
    static QDomElement first(const QDomNode &node, const QString &tag);
    // Element number k of the name below the node, counted from 0.
    static QDomElement nth(const QDomNode &node, const QString &tag, int k);
    // The text of the element's first child node.
    static QString firstChildText(const QDomElement &element);
    // A 16-bit decimal text; 0 when it is none.
    static short shortOf(const QString &text);

private:
    [[nodiscard]] static bool parse(const QString &path, QDomDocument &document, QString &message);

    QDomDocument doc;
    QString name;
    QString error;
};

#endif
