// What the slot makes of the driver's answers to the maps handed over: values
// the driver held to its own rules come back into the maps, and the screens
// show them; values it refused are told to the user, and the slot stays out of
// step with the instrument until a later hand-over is taken or the instrument
// is read again.
#include "instrument/genericamp.h"

#include <utility>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/family.h"

namespace
{

// "Name: value" for each key of the first map whose value the second lacks or
// holds otherwise, each line led by the prefix: the catalogue's parameters into
// shown, the words without a row (identity, sums) into others.
void differingValues(int ampType, const QMap<QString, int> &wanted, const QMap<QString, int> &held,
    const QString &prefix, QStringList &shown, QStringList &others)
{
    for (auto entry = wanted.constBegin(); entry != wanted.constEnd(); ++entry) {
        if (held.contains(entry.key()) && held.value(entry.key()) == entry.value())
            continue;
        const QString name = ampParamDisplayName(ampType, entry.key());
        if (name.isEmpty())
            others << prefix + entry.key() + ": " + QString::number(entry.value());
        else
            shown << prefix + name + ": " + ampParamValueLabel(ampType, entry.key(), entry.value());
    }
}

// Named by the ear the slot drives, as the screens name it.
void tellRefusedValues(bool leftEar, const QStringList &values)
{
    const QString title = leftEar ? GenericAmp::tr("Left Instrument Refused Values")
                                  : GenericAmp::tr("Right Instrument Refused Values");
    const QString text = leftEar
        ? GenericAmp::tr("The Left instrument did not take these values and keeps its "
                         "earlier settings:\n\n%1\n\nThe Left instrument stays marked as not "
                         "written; the next write tries these values again.")
        : GenericAmp::tr("The Right instrument did not take these values and keeps its "
                         "earlier settings:\n\n%1\n\nThe Right instrument stays marked as not "
                         "written; the next write tries these values again.");
    glb_data.screens().warning("Driver_Refused_Values", title, text.arg(values.join('\n')), false,
        ScreenServices::Over::ConfigEditorOnTuningPage);
}

} // namespace

bool GenericAmp::handOverMaps()
{
    const short config = Set_Config(0);
    const short params = Set_Params();
    return takeDriverAnswers(config, params);
}

void GenericAmp::updateDriverIfAutoLoad()
{
    if (glb_data.autoLoad == 1)
        static_cast<void>(handOverMaps());
}

bool GenericAmp::takeDriverAnswers(short configResult, short paramsResult)
{
    const Family *family = familyOf(*this);
    if (!family)
        return configResult == 0 && paramsResult == 0;
    const RecordAnswer answers[]
        = { family->recordAnswer(configResult), family->recordAnswer(paramsResult) };
    const auto any
        = [&answers](RecordAnswer answer) { return answers[0] == answer || answers[1] == answer; };
    if (std::exchange(valuesHeldToDriverRules, false))
        emit valuesTakenFromDriver();
    if (any(RecordAnswer::refused)) {
        valuesRefused = true;
        Log("GenericAmp.log", earIndex) << "takeDriverAnswers(): the driver refused values";
        tellRefusedValues(drivesLeftEar(), valuesTheDriverLacks());
        deviceUnsynced = true;
        emit ampDirt();
        return false;
    }
    // A call that failed says nothing of the values: what it found stands.
    if (any(RecordAnswer::failed))
        return false;
    valuesRefused = false;
    if (any(RecordAnswer::corrected)) {
        Log("GenericAmp.log", earIndex) << "takeDriverAnswers(): the driver corrected values";
        takeDriverRecords();
        emit valuesTakenFromDriver();
    }
    return true;
}

void GenericAmp::takeDriverRecords()
{
    // Not looked at: a record that did not arrive leaves the maps as they were
    // and is logged.
    static_cast<void>(Get_Params());
    static_cast<void>(Get_Config());
    configATCafterGetParamConfig(true);
}

QStringList GenericAmp::valuesTheDriverLacks()
{
    const mapVars wantedPrograms = programMaps;
    const configMapVars wantedConfig = configMap;
    const int wantedCount = programCount;
    const bool corrected = valuesCorrected;
    // The driver's values as it holds them: the model's gain checks of a read
    // would show values it never refused.
    const bool bulk = std::exchange(bulkUpdate, true);
    takeDriverRecords();
    bulkUpdate = bulk;
    QStringList shown;
    QStringList others;
    for (int program = 0; program < getMaxProgramCount(); ++program) {
        differingValues(currentAmpType, wantedPrograms[size_t(program)].value(currentAmpType),
            programMaps[size_t(program)].value(currentAmpType), tr("Program %1, ").arg(program + 1),
            shown, others);
    }
    differingValues(currentAmpType, wantedConfig.value(currentAmpType),
        configMap.value(currentAmpType), "", shown, others);
    programMaps = wantedPrograms;
    configMap = wantedConfig;
    programCount = wantedCount;
    valuesCorrected = corrected;
    // The words without a row only when no parameter tells the refusal.
    return shown.isEmpty() ? others : shown;
}
