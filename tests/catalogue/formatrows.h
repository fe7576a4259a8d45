#ifndef TESTS_CATALOGUE_FORMATROWS_H
#define TESTS_CATALOGUE_FORMATROWS_H

#include <QString>
#include <QStringList>
#include <QVector>

// One catalogue row as the catalogue's format gives it. A label that is the
// null text is told apart from an empty one.
struct FormatRow {
    int position = -1;
    int ampType = -1;
    QString key;
    QString displayName;
    int defaultValue = 0;
    int min = 0;
    int max = 0;
    int step = 1;
    int paramClass = 0;
    int printFlag = 0;
    QStringList labels;
    QVector<bool> nullLabels;
};

// The rows of a transcription of the format (tests/data/catalogue/rows.txt
// says how it is written), in the order it lists them; a line it cannot read
// is named in problem.
QVector<FormatRow> readFormatRows(const QString &path, QString *problem);

#endif
