// The model's properties, each one query on its entry in "krt-conf.xml" keyed
// by the slot's model id, and the questions about the model answered from the
// instrument's own configuration or its serial number.
#include "instrument/genericamp.h"

#include <QCoreApplication>

#include "app/confquery.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "instrument/family.h"

namespace
{

// An absent or empty element reads as true, exactly "0" as false.
bool flagOf(const QString &text)
{
    return text != "0";
}

// A 16-bit signed decimal number; anything else reads as 0.
int integerOf(const QString &text)
{
    bool ok = false;
    const short value = text.toShort(&ok, 10);
    return ok ? value : 0;
}

struct SerialLetter {
    char letter;
    const char *modelName;
    int modelIds[2]; // the same id twice for a letter of one model
};

const SerialLetter serialLetters[] = {
    { 'A', "BTE mini", { 143, 143 } },
    { 'B', "BTE", { 144, 144 } },
    { 'C', "ITC", { 146, 146 } },
    { 'D', "BTE power plus", { 1024, 1024 } },
    { 'E', "BTE power max", { 1028, 1028 } },
    { 'F', "BTE power plus 1.5", { 1029, 1029 } },
    { 'G', "BTE 2.0", { 1030, 1030 } },
    { 'H', "BTE telecoil 2.0", { 1031, 1031 } },
    { 'J', "BTE power plus 2.0", { 1032, 1032 } },
    { 'P', "BTE power", { 145, 1025 } },
    { 'T', "BTE telecoil", { 178, 178 } },
};

// The row of the text's first character; null for no letter or an unknown one.
const SerialLetter *serialLetter(const QString &text)
{
    if (text.isEmpty() || text.at(0).unicode() > 255)
        return nullptr;
    for (const SerialLetter &row : serialLetters) {
        if (text.at(0) == QLatin1Char(row.letter))
            return &row;
    }
    return nullptr;
}

} // namespace

QString GenericAmp::modelProperty(const char *element) const
{
    return confQuery(QString("doc('krt-conf.xml')/root/HA-library/family/model[model-id=%1]/%2/"
                             "normalize-space(string())")
                         .arg(modelId)
                         .arg(QLatin1String(element)))
        .value(0);
}

QStringList GenericAmp::modelNameList(const char *element) const
{
    const QString text = modelProperty(element);
    if (text.isEmpty())
        return QStringList();
    QStringList names;
    // Each name stands in quote marks, which are cut off whatever they are.
    for (const QString &name : text.split(',', Qt::KeepEmptyParts))
        names << (name.size() > 2 ? name.mid(1, name.size() - 2) : QString());
    return names;
}

bool GenericAmp::hasATCcapability() const
{
    return supportsATC() && flagOf(modelProperty("has-ATC-capability"));
}

QStringList GenericAmp::showInConfigEditor() const
{
    return modelNameList("show-in-config-editor");
}

QStringList GenericAmp::getInputMuxNames() const
{
    return modelNameList("input-mux-list");
}

QStringList GenericAmp::getInputMuxList() const
{
    QStringList texts;
    for (const QString &name : getInputMuxNames())
        texts << QCoreApplication::translate("AmpParameter", name.toLatin1().constData());
    return texts;
}

bool GenericAmp::hasVolumeControl() const
{
    return flagOf(modelProperty("has-volume-control"));
}

int GenericAmp::hasMultipleReceiverModels() const
{
    return integerOf(modelProperty("multiple-receiver-models"));
}

int GenericAmp::getModelTubingType() const
{
    return integerOf(modelProperty("TubingType"));
}

QString GenericAmp::getStyle() const
{
    return modelProperty("style");
}

QString GenericAmp::getSerialNumberStyle() const
{
    return modelProperty("serialNumberStyle");
}

QString GenericAmp::getShipProgramFile() const
{
    return modelProperty("ship-program-file");
}

bool GenericAmp::hasVC()
{
    return askFamily(&Family::hasVc, *this, false);
}

QString GenericAmp::getModelName() const
{
    const QString selection = getModelFamilyAndName();
    return selection.isEmpty() ? QString() : selection.split(" -> ").value(1);
}

// The current client's, from the client screen.
QString GenericAmp::getClientBirthDay() const
{
    return glb_data.screens().clientBirthDay();
}

QString GenericAmp::modelNameFromSerialLetter(const QString &letter)
{
    const SerialLetter *row = serialLetter(letter);
    return row ? QString::fromLatin1(row->modelName) : QString("Unknown Model");
}

bool GenericAmp::isModelLetterOfModelId(const QString &letter) const
{
    const SerialLetter *row = serialLetter(letter);
    return row && (row->modelIds[0] == modelId || row->modelIds[1] == modelId);
}
