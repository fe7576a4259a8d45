/*
 * Reads the advice XML in one pass over the root's children and spreads it over flat hash tables.
 * read() picks and parses the file, then hands each advice set to readAdviceSet() and each
 * category to readCategory(), which fill the one AdviceTables that it returns; adjustment lists go
 * on to readAdjustments(). The tables are joined by text alone: a description behind its amp type,
 * as adviceKey() builds it, leads from an observation to its solutions and from a solution to its
 * caption and adjustments.
 */
#include "files/fittingadvicefile.h"

#include <QDomDocument>
#include <QFile>

#include "files/xmlprepass.h"

namespace
{

// Between the parts of a key: no attribute text of an advice file holds it,
// so two families' descriptions never meet under one key.
const QChar keySeparator(0x1f);

// Takes direct children only, in document order; an element of the same name nested deeper is left
// out, which elementsByTagName() would include.
QList<QDomElement> childrenNamed(const QDomNode &parent, const QString &name)
{
    QList<QDomElement> found;
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement() && node.nodeName() == name)
            found.append(node.toElement());
    }
    return found;
}

} // namespace

QString FittingAdviceFile::AdviceTables::adviceKey(
    const QString &ampType, const QString &text, const QString &name)
{
    QString key = ampType + keySeparator + text;
    // Tests for null, not for empty: an empty name that is not null still adds its separator, so
    // its key differs from the key of two parts.
    if (!name.isNull())
        key += keySeparator + name;
    return key;
}

QString FittingAdviceFile::chosenFile(const QString &fileName)
{
    if (QFile::exists(fileName))
        return fileName;
    if (QFile::exists("fitting-advice_en.xml"))
        return "fitting-advice_en.xml";
    return "fitting-advice.xml";
}

FittingAdviceFile::AdviceTables FittingAdviceFile::read(const QString &fileName, QString *reason)
{
    QDomDocument document;
    // A file that breaks off gives the advice read up to its error; the caller
    // has the reason.
    static_cast<void>(XmlPrePass::parseFileUpToError(
        chosenFile(fileName), { XmlPrePass::settingsFileLength }, false, document, reason));
    AdviceTables tables;
    // A refused file leaves the document without a root; the null element has no children, so the
    // loop does not run and the tables stay empty.
    const QDomElement root = document.documentElement();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        if (element.tagName() == QLatin1String("fitting-advice"))
            readAdviceSet(element, tables);
        else if (element.tagName() == QLatin1String("category"))
            readCategory(element, tables);
    }
    return tables;
}

void FittingAdviceFile::readAdviceSet(const QDomElement &set, AdviceTables &tables)
{
    const QString ampType = set.attribute("amptype");
    // A later set for the same amp type starts its observation list afresh, while the tables keyed
    // by description keep earlier entries that it does not overwrite. The look-up also creates the
    // entry, so a set without observations still has an empty list.
    tables.observationsByAmpType[ampType].clear();
    for (QDomNode node = set.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QString name = node.nodeName();
        if (!node.isElement())
            continue;
        if (name == QLatin1String("observationlist")) {
            for (const QDomElement &observation : childrenNamed(node, "observation")) {
                const QString description = observation.attribute("description");
                tables.observationsByAmpType[ampType].append(description);
                QStringList &solutions
                    = tables.solutionsByObservation[AdviceTables::adviceKey(ampType, description)];
                // The reference points into solutionsByObservation, so nothing may be inserted
                // into that table while it is in use; the loop below writes only to
                // alternateDescriptions. An observation that occurs twice is listed twice but
                // keeps the solutions of its last occurrence.
                solutions.clear();
                for (const QDomElement &solution : childrenNamed(observation, "solution")) {
                    solutions.append(solution.attribute("description"));
                    // The key leaves out the observation: a solution offered under several
                    // observations has one alternate text, the last one read.
                    tables.alternateDescriptions[AdviceTables::adviceKey(
                        ampType, solution.attribute("description"))]
                        = solution.attribute("alternate_description");
                }
            }
        } else if (name == QLatin1String("solution_caption_list")) {
            for (const QDomElement &solution : childrenNamed(node, "solution"))
                tables.solutionCaptions[AdviceTables::adviceKey(
                    ampType, solution.attribute("description"))]
                    = solution.attribute("caption");
        } else if (name == QLatin1String("adjustmentlist")) {
            for (const QDomElement &solution : childrenNamed(node, "solution"))
                readAdjustments(ampType, solution, tables);
        }
    }
}

void FittingAdviceFile::readAdjustments(
    const QString &ampType, const QDomElement &solution, AdviceTables &tables)
{
    const QString description = solution.attribute("description");
    QStringList &names
        = tables.adjustmentNamesBySolution[AdviceTables::adviceKey(ampType, description)];
    // A solution repeated for the same amp type replaces the earlier list of names. Within one
    // solution a repeated adjustment name is listed twice, and both entries lead to the value and
    // action read last.
    names.clear();
    for (const QDomElement &adjustment : childrenNamed(solution, "adjustment")) {
        const QString name = adjustment.attribute("name");
        names.append(name);
        const QString key = AdviceTables::adviceKey(ampType, description, name);
        // The value is the element's text and not an attribute, so the white space of the file's
        // layout is cut from its ends.
        tables.adjustmentValues[key] = adjustment.text().trimmed();
        tables.adjustmentActions[key] = adjustment.attribute("action");
    }
}

void FittingAdviceFile::readCategory(const QDomElement &category, AdviceTables &tables)
{
    const QString name = category.attribute("name");
    tables.categoryList.append(name);
    QStringList &situations = tables.situationsByCategory[name];
    // Categories and situations are keyed without an amp type. A category that occurs twice stands
    // twice in categoryList with the situations of the last, and a situation description used in
    // two categories shares one file name.
    situations.clear();
    for (const QDomElement &situation : childrenNamed(category, "situation")) {
        situations.append(situation.attribute("description"));
        tables.situationFiles[situation.attribute("description")] = situation.attribute("filename");
    }
}
