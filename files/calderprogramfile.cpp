/*
 * Finds the program file of a model through krt-conf.xml, parses it and reads calibration, profile
 * count and device configuration out of the document. open() has to succeed first, since the
 * reading methods work on the document it fills. They report no errors: a missing element or
 * attribute reads as empty text, and as 0 where a number is wanted. The static lookup helpers also
 * serve the profile mapping.
 */
#include "files/calderprogramfile.h"

#include <QDir>
#include <QDomNodeList>

#include <algorithm>

#include "files/programfilepath.h"
#include "files/programtext.h"
#include "files/xmlprepass.h"

namespace
{

enum class Form { Text, Flag };

struct DeviceRow {
    const char *name;
    const char *parameter;
    Form form;
};

const DeviceRow deviceRows[] = {
    { "BatteryCheckInterval", "batt_check_interval", Form::Text },
    { "BatteryFlatBeepLength", "low_batt_beep_duration", Form::Text },
    { "BatteryFlatKillVoltage", "batt_kill_thres", Form::Text },
    { "BatteryFlatNumBeeps", "warning_beep_number", Form::Text },
    { "BatteryFlatThresholdCount", "low_batt_thres_count", Form::Text },
    { "BatteryFlatThresholdVoltage", "low_batt_thres", Form::Text },
    { "NumShutdownBeeps", "shut_down_beep_number", Form::Text },
    { "ProfileBeepLength", "sw_beep_duration", Form::Text },
    { "ProfileBeepsEnabled", "sw_beep_enable", Form::Flag },
    { "ProfileMaskingMode", "sw_beep_audio_disable", Form::Flag },
    { "SingleProfileBeep", "sw_beep_single", Form::Flag },
    { "SwitchingMode", "sw_mode", Form::Text },
    { "VolumeBeepEnabled", "vc_enable_beeps", Form::Flag },
    { "VolumeControlMode", "user_control_mode", Form::Text },
    { "DigitalVCStepSize", "vc_step_size", Form::Text },
};

// The calibration lists that hold the five calibration words, in word order.
const int wordLists[] = { 2, 4, 5, 3, 6 };

// The match is exact: "True", "1" and a missing value all count as false.
bool isTrue(const QString &value)
{
    return value == QLatin1String("true");
}

QString valueOfParam(const QDomNode &node, int k)
{
    return CalderProgramFile::nth(node, "param", k).attribute("value");
}

// The device settings of every row that a param's name matches; of a name
// that stands twice, the later value is stored last.
void addDeviceSettings(const QDomDocument &document, ParameterValues &values)
{
    const QDomNodeList device
        = CalderProgramFile::first(document, "deviceconfig").elementsByTagName("param");
    for (int i = 0; i < device.size(); ++i) {
        const QDomElement param = device.item(i).toElement();
        for (const DeviceRow &row : deviceRows) {
            if (param.attribute("name") != QLatin1String(row.name))
                continue;
            if (row.form == Form::Flag)
                values << ParameterValue::configNumber(
                    row.parameter, isTrue(param.attribute("value")) ? 1 : 0);
            else
                values << ParameterValue::configText(row.parameter, param.attribute("value"));
        }
    }
}

void addParameterGroup(const QDomDocument &document, ParameterValues &values)
{
    // Index 1 takes the second group. Without that group the switch reads as off, yet both rocker
    // values are still added, as empty texts.
    const QDomElement group = CalderProgramFile::nth(
        CalderProgramFile::first(document, "extraparametergroups"), "parametergroup", 1);
    if (isTrue(valueOfParam(group, 0))) {
        values << ParameterValue::configNumber("DataLog_enable", 1);
        // Added after the device settings, so this 3 follows a user_control_mode that came from
        // VolumeControlMode.
        values << ParameterValue::configNumber("user_control_mode", 3);
    }
    values << ParameterValue::configText("rocker_long_threshold", valueOfParam(group, 1));
    values << ParameterValue::configText("rocker_mode", valueOfParam(group, 2));
}

} // namespace

bool CalderProgramFile::open(short modelId)
{
    name = fileNameOf(modelId);
    // Emptied before the checks, so that a refused name does not leave an earlier file's values
    // readable.
    doc = QDomDocument();
    if (name.isEmpty()) {
        error = "the model names no program file: ";
        return false;
    }
    // The program file comes with the program: a name that leads out of the
    // program folder is refused, so no other file is sent as a calibration.
    const QString path = ProgramFilePath::inFolder(QDir::currentPath(), name);
    if (path.isEmpty()) {
        error = "the program file is not a file of the program folder: ";
        return false;
    }
    return parse(path, doc, error);
}

CalderProgramFile::Calibration CalderProgramFile::calibration() const
{
    const QDomElement lists = first(doc, "calibration");
    auto item = [&](int list, int k) {
        return shortOf(firstChildText(nth(nth(lists, "listitem", list), "item", k)));
    };
    Calibration record {};
    // The values sit at the odd items: j = 0 reads item 1 and j = 31 reads item 63, from list 0
    // for the input and list 1 for the output.
    for (int j = 0; j < 32; ++j) {
        record.inputCal[j] = item(0, 2 * j + 1);
        record.outputCal[j] = item(1, 2 * j + 1);
    }
    for (int w = 0; w < 5; ++w)
        record.words[w] = item(wordLists[w], 0);
    return record;
}

int CalderProgramFile::profileCount(int mostPrograms) const
{
    // A missing or unreadable count gives 0 and a larger one is cut: 9 with mostPrograms 6 gives
    // 6. std::clamp requires mostPrograms to be at least 0.
    return std::clamp<int>(
        firstChildText(first(doc, "MaxNumberOfProfiles")).toInt(), 0, mostPrograms);
}

ParameterValues CalderProgramFile::configuration() const
{
    ParameterValues values;
    addDeviceSettings(doc, values);
    values << ParameterValue::configText(
        "startup_delay", valueOfParam(first(doc, "globalprofiledata"), 1));
    addParameterGroup(doc, values);
    return values;
}

QString CalderProgramFile::fileNameOf(short modelId)
{
    QDomDocument conf;
    if (!XmlPrePass::parseFile("krt-conf.xml", { XmlPrePass::settingsFileLength }, false, conf))
        return QString();
    const QString id = QString::number(modelId);
    QString found;
    const QDomNodeList models = conf.elementsByTagName("model");
    // The search runs on after a match, so of two models with the same id the later one wins. Ids
    // are compared as text: "07" does not match 7.
    for (int m = 0; m < models.size(); ++m) {
        if (firstChildText(first(models.item(m), "model-id")) == id)
            found = firstChildText(first(models.item(m), "program-file"));
    }
    return found;
}

QDomElement CalderProgramFile::first(const QDomNode &node, const QString &tag)
{
    return nth(node, tag, 0);
}

QDomElement CalderProgramFile::nth(const QDomNode &node, const QString &tag, int k)
{
    // A document is not an element, and toElement would turn it into a null one, so it gets its
    // own search. Both searches cover every level below the node in document order; a k past the
    // last match gives a null element.
    if (node.isDocument())
        return node.toDocument().elementsByTagName(tag).item(k).toElement();
    return node.toElement().elementsByTagName(tag).item(k).toElement();
}

QString CalderProgramFile::firstChildText(const QDomElement &element)
{
    // Element nodes have no value of their own, so an element that begins with a child element
    // reads as empty, as does a null one.
    return element.firstChild().nodeValue();
}

short CalderProgramFile::shortOf(const QString &text)
{
    // Text that is no decimal number or exceeds the short range gives 0: "40000" becomes 0, not a
    // wrapped value.
    return text.toShort(nullptr, 10);
}

bool CalderProgramFile::parse(const QString &path, QDomDocument &document, QString &message)
{
    if (XmlPrePass::parseFile(path, { ProgramText::maximumSize }, false, document, &message))
        return true;
    message += ": ";
    return false;
}
