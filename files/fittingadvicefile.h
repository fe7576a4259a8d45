#ifndef FILES_FITTINGADVICEFILE_H
#define FILES_FITTINGADVICEFILE_H

#include <QHash>
#include <QString>
#include <QStringList>

class QDomElement;

// The fitting-advice file of a language: the advice sets of the instrument
// families and the listening situations, read into the advice tables that the
// adviser screen shows and applies.
class FittingAdviceFile
{
public:
    // What one read of the file gives; the keys are built by adviceKey.
    struct AdviceTables {
        // The key of the tables for a code and the texts after it.
        static QString adviceKey(
            const QString &ampType, const QString &text, const QString &name = QString());

        QStringList categoryList;
        QHash<QString, QStringList> situationsByCategory;
        QHash<QString, QString> situationFiles;
        QHash<QString, QStringList> observationsByAmpType;
        QHash<QString, QStringList> solutionsByObservation;
        QHash<QString, QString> alternateDescriptions;
        QHash<QString, QString> solutionCaptions;
        QHash<QString, QStringList> adjustmentNamesBySolution;
        QHash<QString, QString> adjustmentValues;
        QHash<QString, QString> adjustmentActions;
    };

    // The file of that name in the working folder, or else "fitting-advice_en.xml",
    // or else "fitting-advice.xml". Only existence is tested.
    static QString chosenFile(const QString &fileName);

    // The tables of the chosen file. A refused file (too long, a document type,
    // an entity reference, too deep) or one that cannot be opened gives empty
    // tables; a malformed one what the parser built before its error. The
    // reason, when asked for, is why the file was refused or read only in part,
    // and empty when it was read whole.
    static AdviceTables read(const QString &fileName, QString *reason = nullptr);

private:
    static void readAdviceSet(const QDomElement &set, AdviceTables &tables);
    static void readAdjustments(
        const QString &ampType, const QDomElement &solution, AdviceTables &tables);
    static void readCategory(const QDomElement &category, AdviceTables &tables);
};

#endif
