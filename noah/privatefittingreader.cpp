/*
 * Turns one stored fitting document into a session record. The ear picks the slot, the device's
 * AmpID picks the family, and the family decides which element names become parameter keys. Both
 * refusals come before the first write to a session. Programs and configuration pass through the
 * same filter, the caller's NameCheck, and the names it rejects are collected in the result.
 */
#include "noah/privatefittingreader.h"

#include "noah/noahparameterlists.h"
#include "noah/noahxml.h"

PrivateFittingReader::Result PrivateFittingReader::read(
    const QString &text, int slot0Side, LaunchedSession sessions[2], const NameCheck &accept)
{
    Result result;
    QDomDocument document;
    if (!NoahXml::parse(text, document)) {
        result.code = 51;
        return result;
    }
    const int earSide = NoahXml::integerOf(document, "EarSide");
    // Any non-zero side counts as the other ear; a missing EarSide reads as 0, the left.
    const int ear = earSide == 0 ? 0 : 1;
    // With slot0Side 1, a document for ear 0 goes to sessions[1] and one for ear 1 to sessions[0].
    LaunchedSession &session = sessions[ear == (slot0Side == 0 ? 0 : 1) ? 0 : 1];
    // Two documents of one launch for the same ear would merge into one record.
    if (session.inUse()) {
        result.code = 51;
        return result;
    }
    result.audiogramId = NoahXml::integerOf(document, "AudiogramRef");
    session.earSide = earSide;
    const QDomElement device = NoahXml::firstDescendant(document, "Device");
    // Needed before readValues, which hands it to the name check with each element.
    session.ampId = NoahXml::integerOf(device, "AmpID");
    session.modelId = NoahXml::integerOf(device, "ModelID");
    session.tubeType = NoahXml::integerOf(device, "TubeType");
    session.tipType = NoahXml::integerOf(device, "TipType");
    session.reserveGain = NoahXml::integerOf(device, "ReserveGain");
    const QString serial = NoahXml::firstDescendant(device, "SerialNo").text();
    result.simulated = serial == QLatin1String("Simulated");
    // For a simulated document the record's serial number stays as it was.
    if (!result.simulated)
        session.serialNo = serial;

    const QDomElement fitting = NoahXml::firstDescendant(document, "FittingData");
    const QList<QDomElement> programs
        = NoahXml::childElements(NoahXml::firstDescendant(fitting, "Params"));
    for (int program = 0; program < programs.size(); ++program)
        readValues(programs.at(program), session.ampId, accept, session.programParams[program],
            result.droppedNames);
    readValues(NoahXml::firstDescendant(fitting, "Config"), session.ampId, accept,
        session.configParams, result.droppedNames);

    // The document counts the programs without the automatic telecoil program.
    QMap<QString, int> &config = session.configParams;
    // A stored count of 3 becomes 4; a missing count reads as 0 and becomes 1.
    if (config.value("ATC") == 1 || config.value("Auto_Telecoil_Enable") == 1
        || config.value("Auto_Tcoil") == 1)
        config["number_of_programs"] = config.value("number_of_programs") + 1;
    return result;
}

QString PrivateFittingReader::listedKey(int ampType, const QString &name)
{
    if (name == QLatin1String("EnvMod") || NoahParameterLists::programNames(ampType).contains(name)
        || NoahParameterLists::configNames(ampType).contains(name))
        return NoahParameterLists::slotKey(ampType, name);
    return QString();
}

void PrivateFittingReader::readValues(const QDomElement &parent, int ampType,
    const NameCheck &accept, QMap<QString, int> &values, QStringList &dropped)
{
    for (const QDomElement &element : NoahXml::childElements(parent)) {
        const QString name = element.localName();
        const QString key = accept(ampType, name);
        // A repeated key overwrites the earlier value, so the last element wins.
        if (!key.isEmpty())
            values[key] = NoahXml::integer(element.text());
        else
            dropped.append(name);
    }
}
