/*
 * Loads the model library from an XML file into hash tables and answers questions from them. load
 * empties all tables, parses the file and walks the families and their models; readModel then
 * stores the text of the child elements under the model key, partly in this object and partly in
 * QuillData. Small arrays pair element names with member pointers to their tables, and clear uses
 * the same arrays for the QuillData side. Look-ups by id first search modelIdByKey for the key and
 * then read the wanted table with it, while responses are found directly by name.
 */
#include "instrument/modellibrary.h"

#include <algorithm>
#include <iterator>

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>

#include "app/log.h"
#include "app/quilldata.h"
#include "files/xmlprepass.h"

namespace
{

// An optionally signed 32-bit decimal number, blanks around it ignored; 0 for
// anything else.
int decimalNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// The trimmed text cut at every single blank; empty parts stay.
QStringList blankList(const QString &text)
{
    // "10  20" with two blanks gives "10", "" and "20", and an empty text gives a list with one
    // empty part, not an empty list.
    return text.trimmed().split(QLatin1Char(' '));
}

// The Base64 page of a model, decoded as UTF-8 up to its first zero byte.
QString specificationPage(const QString &base64)
{
    QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    // A page that starts with a zero byte is cut to nothing and so gets the placeholder text
    // below, like an empty element.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    const QString page = QString::fromUtf8(bytes);
    if (!page.isEmpty())
        return page;
    return QCoreApplication::translate(
        "Instrument", "<center> <i>(No Description Provided)</i> </center>");
}

// The position in this array is the style code, so reordering the lines changes the codes: "A####
// = 1 Cap Letter + 4 Digits" is 4.
const char *const serialStyles[] = {
    "####### = 7 Digits (STANDARD)",
    "###### = 6 Digits",
    "# to ####### = 1 to 7 Digits",
    "A##### = 1 Cap Letter + 5 Digits",
    "A#### = 1 Cap Letter + 4 Digits",
    "CCCCCCCCCC = 10 digit combination (alpha numeric)",
};

// Text properties of a model: element, whether its text is trimmed, table.
struct TextProperty {
    const char *element;
    bool trimmed;
    // A pointer to a member, so that one loop in readModel can fill whichever table the row names.
    QHash<QString, QString> ModelLibrary::*table;
};

const TextProperty textProperties[] = {
    { "style", false, &ModelLibrary::styleByKey },
    { "mic", true, &ModelLibrary::micByKey },
    { "receiver", true, &ModelLibrary::receiverByKey },
    { "receiver-thin-tube", true, &ModelLibrary::receiverThinTubeByKey },
    { "telecoil", true, &ModelLibrary::telecoilByKey },
    { "preamp-gain", true, &ModelLibrary::preampGainByKey },
    { "telecoil-preamp-gain", true, &ModelLibrary::telecoilPreampGainByKey },
    { "ModelLink", false, &ModelLibrary::modelLinkByKey },
    { "ship-program-file", false, &ModelLibrary::shipProgramFileByKey },
};

// Properties that the program-wide tables of the global data object keep.
const struct {
    const char *element;
    // These tables live in QuillData, so the pointer is applied to the data object and not to the
    // library.
    QHash<QString, QString> QuillData::*table;
} ceilingProperties[] = {
    { "matrix-gain-ceiling", &QuillData::matrixGainCeilings },
    { "telecoil-matrix-gain-ceiling", &QuillData::telecoilMatrixGainCeilings },
};

const struct {
    const char *element;
    QHash<QString, QStringList> QuillData::*table;
} listProperties[] = {
    { "cover-range", &QuillData::coverRanges },
    { "cover-range-thintube", &QuillData::coverRangesThinTube },
    { "multiple-receiver-models", &QuillData::multipleReceiverModels },
    { "gain-ceiling-array", &QuillData::gainCeilingArraysParsed },
};

} // namespace

QString ModelLibrary::modelKey(const QString &family, const QString &model)
{
    // One empty part still makes a key: an empty family with model "X" gives " -> X".
    if (family.isEmpty() && model.isEmpty())
        return QString();
    return family + " -> " + model;
}

int ModelLibrary::serialStyleCode(const QString &styleText)
{
    for (int code = 0; code < int(std::size(serialStyles)); ++code) {
        if (styleText == QLatin1String(serialStyles[code]))
            return code;
    }
    // Unknown text shares code 0 with the first style, so the code alone does not tell the two
    // apart.
    return 0;
}

void ModelLibrary::load(const QString &fileName, QuillData &data)
{
    // Has to come before parsing: the early return below relies on it to leave empty tables, and a
    // second load would otherwise append to modelKeys again.
    clear(data);
    QDomDocument document;
    QString reason;
    // A file that does not parse gives no library at all; only a file that is
    // there but refused is worth a record.
    if (!XmlPrePass::parseFile(
            fileName, { XmlPrePass::settingsFileLength }, false, document, &reason)) {
        if (QFile::exists(fileName))
            Log("instrument.log", 4)
                << "model library not read from " << fileName << ": " << reason;
        return;
    }
    const QDomElement root = document.documentElement();
    const QDomElement library = root.firstChildElement("HA-library");
    // Without an "HA-library" element the node is null and the loop does not run; the response
    // lists further down behave the same way.
    for (QDomNode node = library.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.nodeName() != "family")
            continue;
        const QString family = node.toElement().attribute("name");
        for (QDomNode model = node.firstChild(); !model.isNull(); model = model.nextSibling()) {
            if (model.nodeName() != "model")
                continue;
            // The model name is trimmed but the family name is not, so blanks around a family name
            // become part of the key.
            const QString key = modelKey(family, model.toElement().attribute("name").trimmed());
            // Keeps the order of the file, which the hash tables do not. A repeated key is listed
            // twice here, while in the tables its later values replace the earlier ones.
            modelKeys.append(key);
            familyByKey.insert(key, family);
            readModel(key, model.toElement(), data);
        }
    }
    // Must follow the loop, because readModel fills only the parsed table.
    data.gainCeilingArrays = data.gainCeilingArraysParsed;
    readResponses(root.firstChildElement("microphones"), microphoneResponses);
    readResponses(root.firstChildElement("receivers"), receiverResponses);
    readResponses(root.firstChildElement("telecoils"), telecoilResponses);
}

void ModelLibrary::clear(QuillData &data)
{
    *this = ModelLibrary();
    // Resetting this object does not reach the tables in QuillData, so they are emptied one by
    // one.
    for (const auto &property : ceilingProperties)
        (data.*property.table).clear();
    for (const auto &property : listProperties)
        (data.*property.table).clear();
    data.gainCeilingArrays.clear();
}

void ModelLibrary::readModel(const QString &key, const QDomElement &model, QuillData &data)
{
    // An element that is missing leaves no entry, so look-ups get the default value; a repeated
    // one overwrites the earlier text, and unknown names are skipped.
    for (QDomElement child = model.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        const QString text = child.text();
        if (name == "amp-type")
            ampTypeByKey.insert(key, decimalNumber(text));
        else if (name == "model-id")
            modelIdByKey.insert(key, decimalNumber(text));
        else if (name == "serialNumberStyle")
            serialStyleByKey.insert(key, serialStyleCode(text.trimmed()));
        else if (name == "specification-description")
            specificationByKey.insert(key, specificationPage(text));
        // For "mic" with the text " M1 " the row asks for trimming and micByKey gets "M1"; "style"
        // would keep both blanks.
        for (const TextProperty &property : textProperties) {
            if (name == QLatin1String(property.element))
                (this->*property.table).insert(key, property.trimmed ? text.trimmed() : text);
        }
        for (const auto &property : ceilingProperties) {
            if (name == QLatin1String(property.element))
                (data.*property.table).insert(key, text.trimmed());
        }
        for (const auto &property : listProperties) {
            if (name == QLatin1String(property.element))
                (data.*property.table).insert(key, blankList(text));
        }
    }
}

// Every child node is one response, named by its "name"; its numbers without
// empty parts.
void ModelLibrary::readResponses(const QDomElement &list, QHash<QString, QStringList> &responses)
{
    for (QDomNode node = list.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement response = node.toElement();
        // Unlike in blankList, a run of blanks counts as one separator, so "1  2" gives just "1"
        // and "2". A repeated name replaces the earlier response.
        responses.insert(response.attribute("name"),
            response.text().trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
}

QString ModelLibrary::keyForModelId(int modelId) const
{
    // Runs in hash order, not file order, so which of two models with the same id is found does
    // not depend on their place in the file.
    for (auto entry = modelIdByKey.cbegin(); entry != modelIdByKey.cend(); ++entry) {
        if (entry.value() == modelId)
            return entry.key();
    }
    return QString();
}

bool ModelLibrary::isModelIdKnown(int modelId) const
{
    // Asks the table itself, since an empty result of keyForModelId can also be the key of a model
    // whose family and name are both empty.
    return std::find(modelIdByKey.cbegin(), modelIdByKey.cend(), modelId) != modelIdByKey.cend();
}

QString ModelLibrary::modelNameForId(int modelId) const
{
    // Gives the whole key, such as "A -> B", and not the bare model name.
    return keyForModelId(modelId);
}

int ModelLibrary::ampTypeForId(int modelId) const
{
    if (!isModelIdKnown(modelId))
        return -1;
    // A missing amp-type element, an unreadable number and a written 0 all arrive here as 0 and
    // become -1.
    const int type = ampTypeByKey.value(keyForModelId(modelId));
    return type == 0 ? -1 : type;
}

QString ModelLibrary::microphoneNameForId(int modelId) const
{
    // Without this check an unknown id would be looked up under the empty key, which can belong to
    // a model without names.
    if (!isModelIdKnown(modelId))
        return QString();
    return micByKey.value(keyForModelId(modelId));
}

QString ModelLibrary::receiverNameForId(int modelId) const
{
    if (!isModelIdKnown(modelId))
        return QString();
    return receiverByKey.value(keyForModelId(modelId));
}

QStringList ModelLibrary::microphoneResponse(const QString &name) const
{
    // An unknown name gives an empty list.
    return microphoneResponses.value(name);
}

QStringList ModelLibrary::receiverResponse(const QString &name) const
{
    return receiverResponses.value(name);
}

QStringList ModelLibrary::telecoilResponse(const QString &name) const
{
    return telecoilResponses.value(name);
}
