// NOAH's documents: the HIMSA audiogram read into glb_data, the public
// instrument-selection document and the program's private fitting document.
#include "noah/noah.h"

#include <functional>

#include <QDomDocument>

#include "app/log.h"
#include "app/quilldata.h"
#include "catalogue/ampparamlookups.h"
#include "database/familytables.h"
#include "noah/manufacturerwords.h"
#include "noah/noahaudiogramreader.h"
#include "noah/noahparameterlists.h"
#include "noah/privatefittingreader.h"

namespace
{

// The dropped names of one private fitting document that are logged by name.
constexpr int droppedNamesLogged = 20;

// The namespace of the published instrument-selection schema, format 500.
const char selectionNamespace[] = "http://www.himsa.com/Measurement/HearingInstrumentSelection";

// Text as XML character data: only the three characters XML reserves in text.
QString characterData(const QString &text)
{
    QString escaped = text;
    escaped.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
    return escaped;
}

void appendValue(
    QDomDocument &document, QDomElement &parent, const QString &name, const QString &text)
{
    QDomElement element = document.createElement(name);
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
}

void appendValue(QDomDocument &document, QDomElement &parent, const QString &name, int value)
{
    appendValue(document, parent, name, QString::number(value));
}

// Positions in the family's configuration list of the names that go to
// Device; the rest go to Config.
QList<int> deviceNamePositions(int ampType, int listLength)
{
    switch (ampType) {
    case 2:
        return { 24, 25, 26, 27 };
    case 5:
        return { 9, 10, 18, 19 };
    case 19:
    case 21:
    case 1001:
        return {};
    default: {
        QList<int> last;
        for (int position = qMax(0, listLength - 10); position < listLength; ++position)
            last.append(position);
        return last;
    }
    }
}

void appendManufacturerItems(
    QDomDocument &document, QDomElement &device, GenericAmp &amp, const QStringList &configNames)
{
    const int type = amp.ampType();
    if (amp.noLiveInstrument) {
        for (int i = 1; i <= 10; ++i)
            appendValue(document, device, QString("MANF_reserve_%1").arg(i), 0);
        return;
    }
    if (type == 19 || type == 21 || type == 1001) {
        const QList<int> words = manufacturerWords(amp);
        for (int i = 0; i < words.size(); ++i)
            appendValue(document, device, QString("MANF_reserve_%1").arg(i + 1), words.at(i));
        return;
    }
    for (int position : deviceNamePositions(type, configNames.size())) {
        const QString &name = configNames.at(position);
        appendValue(
            document, device, name, amp.get_a_config(NoahParameterLists::slotKey(type, name)));
    }
}

// A family without lists (Velion16, Calder, code 1000) would keep nothing of
// its fitting in the document: it carries instead every column the session
// database keeps for the family, each element named as its column, so the
// fitting comes back whole. Null for a family with lists.
const FamilyTables *columnsInsteadOfLists(int ampType)
{
    if (!NoahParameterLists::programNames(ampType).isEmpty()
        || !NoahParameterLists::configNames(ampType).isEmpty())
        return nullptr;
    return familyTablesOf(ampType);
}

void appendColumns(QDomDocument &document, QDomElement &parent,
    const QVector<FamilyColumn> &columns, const std::function<int(const QString &)> &valueOf)
{
    for (const FamilyColumn &column : columns) {
        if (column.route != ColumnRoute::Unfilled)
            appendValue(document, parent, column.column, valueOf(column.key));
    }
}

// The key of a column the document carries instead of the family's lists;
// empty when the name is no such column.
QString columnKey(int ampType, const QString &name)
{
    const FamilyTables *family = columnsInsteadOfLists(ampType);
    if (!family)
        return QString();
    for (const QVector<FamilyColumn> *columns : { &family->fitting, &family->config }) {
        for (const FamilyColumn &column : *columns) {
            if (column.route != ColumnRoute::Unfilled && column.column == name)
                return column.key;
        }
    }
    return QString();
}

} // namespace

QStringList Noah::programParameterNames(int ampType)
{
    return NoahParameterLists::programNames(ampType);
}

QStringList Noah::configParameterNames(int ampType)
{
    return NoahParameterLists::configNames(ampType);
}

int Noah::parseNoahAudiogram(const QString &text)
{
    // One record per document, whatever line breaks the document holds.
    Log("NoahAudiogram.xml", 4) << Log::escaped(text);
    NoahAudiogram audiogram;
    const int result = NoahAudiogramReader::read(text, glb_data.ha1.getSide(), audiogram);
    std::copy(&audiogram.ac[0][0], &audiogram.ac[0][0] + 26, &glb_data.audiogramAC[0][0]);
    std::copy(&audiogram.bc[0][0], &audiogram.bc[0][0] + 26, &glb_data.audiogramBC[0][0]);
    std::copy(&audiogram.uc[0][0], &audiogram.uc[0][0] + 26, &glb_data.audiogramUC[0][0]);
    std::copy(
        &audiogram.masked[0][0], &audiogram.masked[0][0] + 26, &glb_data.audiogramMasked[0][0]);
    return result;
}

QString Noah::createPublicSelectionXml(const GenericAmp &amp)
{
    // One fill of both places, so a value can never be taken for a placeholder.
    return QString("<?xml version=\"1.0\" encoding=\"utf-8\"?><HearingInstrumentSelection "
                   "Version=\"500\" xmlns=\"")
        + selectionNamespace
        + QString("\"><InstrumentTypeName>%1</InstrumentTypeName><SerialNumber>%2</SerialNumber>"
                  "</HearingInstrumentSelection>")
              .arg(characterData(amp.getModelName().left(41)),
                  characterData(amp.getFullSerialNumber()));
}

QString Noah::createPrivateFittingXml(GenericAmp &amp)
{
    const int type = amp.ampType();
    const bool atc = amp.isATCenabled();
    const QStringList configNames = configParameterNames(type);
    const QStringList programNames = programParameterNames(type);

    QDomDocument document;
    QDomElement root = document.createElement("VarnellFitting");
    document.appendChild(root);
    appendValue(document, root, "KrtVersion", glb_data.softwareVersion);
    appendValue(document, root, "KrtXmlLayoutVersion", QString("1.0"));
    appendValue(document, root, "PatientName", getPatientName());
    appendValue(document, root, "EarSide", amp.getSide() != 0 ? 1 : 0);
    appendValue(document, root, "PerscriptionFit",
        QString(glb_data.autofitType != 0 ? "NAL - NL2" : "VarnellStandard"));
    appendValue(document, root, "AudiogramRef", audiogramId.load());
    appendValue(document, root, "AudDataFormatVer", QString("500"));

    QDomElement device = document.createElement("Device");
    appendValue(document, device, "AmpID", type);
    appendValue(document, device, "SerialNo",
        amp.noLiveInstrument ? QString("Simulated") : amp.getFullSerialNumber());
    appendValue(document, device, "ModelID", amp.getModelId());
    appendValue(document, device, "TubeType", int(short(amp.getTubingTypeKrtSide())));
    appendValue(document, device, "TipType", int(short(amp.getTipVentTypeKrtSide())));
    appendValue(document, device, "ReserveGain", GenericAmp::autoReserveGain());
    appendManufacturerItems(document, device, amp, configNames);

    const FamilyTables *columns = columnsInsteadOfLists(type);
    QDomElement fitting = document.createElement("FittingData");
    QDomElement config = document.createElement("Config");
    const QList<int> devicePositions = deviceNamePositions(type, configNames.size());
    for (int position = 0; position < configNames.size(); ++position) {
        if (devicePositions.contains(position))
            continue;
        const QString &name = configNames.at(position);
        const int value = amp.get_a_config(NoahParameterLists::slotKey(type, name));
        // The document counts the programs without the automatic telecoil program.
        appendValue(document, config, name,
            atc && name == QLatin1String("number_of_programs") ? value - 1 : value);
    }
    if (columns)
        appendColumns(document, config, columns->config,
            [&amp](const QString &key) { return amp.get_a_config(key); });
    fitting.appendChild(config);
    QDomElement params = document.createElement("Params");
    for (int program = 0; program < 5; ++program) {
        QDomElement element = document.createElement(QString("Program%1").arg(program));
        for (const QString &name : programNames)
            appendValue(document, element, name,
                amp.get_a_param(program, NoahParameterLists::slotKey(type, name)));
        if (columns)
            appendColumns(document, element, columns->fitting,
                [&amp, program](const QString &key) { return amp.get_a_param(program, key); });
        if (element.firstChildElement("EnvMod").isNull())
            appendValue(document, element, "EnvMod", amp.get_a_param(program, "EnvMod"));
        params.appendChild(element);
    }
    fitting.appendChild(params);
    root.appendChild(device);
    root.appendChild(fitting);
    return document.toString(1);
}

int Noah::readPrivateFittingXml(const QString &text)
{
    // Element names become parameter names only when the family knows them:
    // any other name would enter the instrument's maps and reach its driver and
    // the stored sessions.
    const auto knownName = [](int ampType, const QString &name) {
        QString key = PrivateFittingReader::listedKey(ampType, name);
        if (key.isEmpty())
            key = columnKey(ampType, name);
        if (key.isEmpty() && findAmpParameter(ampType, name) != nullptr)
            key = name;
        return key;
    };
    const PrivateFittingReader::Result result
        = PrivateFittingReader::read(text, glb_data.ha1.getSide(), launchedSession, knownName);
    if (result.code != 0)
        return result.code;
    audiogramId = result.audiogramId;
    launchedSessionSimulated = result.simulated;
    // A document may hold any number of names: the first few are named.
    for (const QString &name : result.droppedNames.mid(0, droppedNamesLogged))
        Log("noah.log", 4) << "int Noah::readPrivateFittingXml(QString): not a parameter name: "
                           << Log::escaped(name);
    if (result.droppedNames.size() > droppedNamesLogged)
        Log("noah.log", 4) << "int Noah::readPrivateFittingXml(QString): "
                           << int(result.droppedNames.size() - droppedNamesLogged)
                           << " more names that are no parameter names";
    return 0;
}
