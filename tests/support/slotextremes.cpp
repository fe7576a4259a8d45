/*
 * Fills an instrument slot with values taken from the ends of each key's range, and compares two
 * slots key by key. Both ways of filling first build a sorted list of configuration keys and one
 * of program keys, then share one routine that writes them through the slot's setters. The place
 * of a key in its sorted list shifts its turn, so neighbouring keys take different turns. Moving
 * every value and comparing work on the maps directly.
 */
#include "tests/support/slotextremes.h"

#include <gtest/gtest.h>

#include <climits>

#include <QSet>

#include "catalogue/ampparameters.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/genericamp.h"
#include "tests/support/rangeends.h"

namespace
{

// Set last, whatever their turn: the count of programs, and the automatic
// telecoil program off, whose count is each path's own rule.
const char *const atcKeys[] = { "ATC", "Auto_Telecoil_Enable", "Auto_Tcoil", "Auto_Telecoil" };

bool isAtcKey(const QString &key)
{
    for (const char *atc : atcKeys)
        if (key == QLatin1String(atc))
            return true;
    return false;
}

// A key with a blank names a trimmer's display, which no map holds.
void sortedInsert(QStringList &keys, const QStringList &more)
{
    // The test runs against the growing list, so a key given twice in the additions goes in once.
    for (const QString &key : more)
        if (!keys.contains(key) && !key.contains(' '))
            keys << key;
    // A key's place decides its value, so sorting makes the result independent of the order in
    // which the keys were gathered.
    keys.sort();
}

} // namespace

int extremeOf(int ampType, const QString &key, int turn)
{
    const AmpParameter *parameter = findAmpParameter(ampType, key);
    return parameter ? rangeEnd(parameter->min, parameter->max, parameter->step, turn)
                     : rangeEnd(0, SHRT_MAX, 1, turn);
}

void fillSlotAtExtremes(GenericAmp &amp, int ampType, int turn, const QStringList &extraConfig,
    const QStringList &extraProgram)
{
    amp.setAmpType(ampType);
    // The family comes before its defaults, and both before the key lists, which are read from the
    // maps as they stand then. Program 0 speaks for the keys of all five programs.
    amp.restoreDefaults(QString());
    QStringList config = amp.configMap.value(ampType).keys();
    QStringList program = amp.programMaps[0].value(ampType).keys();
    QStringList catalogueConfig;
    QStringList catalogueProgram;
    for (const AmpParameter &parameter : ampParameters) {
        // Class 2 belongs to the configuration, every other class to the programs.
        if (parameter.ampType == ampType)
            (parameter.paramClass == 2 ? catalogueConfig : catalogueProgram) << parameter.key;
    }
    sortedInsert(config, catalogueConfig + extraConfig);
    sortedInsert(program, catalogueProgram + extraProgram);
    setKeysAtExtremes(amp, config, program, turn);
}

void setHeldKeysAtExtremes(GenericAmp &amp, int turn)
{
    const int type = amp.ampType();
    const auto catalogued = [type](const QMap<QString, int> &map) {
        QStringList keys;
        for (const QString &key : map.keys())
            if (findAmpParameter(type, key))
                keys << key;
        return keys;
    };
    QStringList config;
    QStringList program;
    // Inserting into an empty list sorts the keys; for the programs it also merges the five maps
    // without duplicates.
    sortedInsert(config, catalogued(amp.configMap.value(type)));
    for (const configMapVars &map : amp.programMaps)
        sortedInsert(program, catalogued(map.value(type)));
    setKeysAtExtremes(amp, config, program, turn);
}

void setKeysAtExtremes(
    GenericAmp &amp, const QStringList &config, const QStringList &program, int turn)
{
    const int ampType = amp.ampType();
    for (int k = 0; k < config.size(); ++k)
        amp.set_a_config_short(config[k], short(extremeOf(ampType, config[k], turn + k)));
    for (short p = 0; p < 5; ++p) {
        // With turn 1, the key at place 2 has turn 3 in program 0 and turn 4 in program 1.
        for (int k = 0; k < program.size(); ++k)
            amp.set_a_param(p, program[k], extremeOf(ampType, program[k], turn + k + p));
        if (program.contains("Auto_SW"))
            amp.set_a_param(p, "Auto_SW", 0);
    }
    // These run after the loops above, which have already given the same keys a range value.
    for (const QString &key : config)
        if (isAtcKey(key))
            amp.set_a_config_short(key, 0);
    if (config.contains("number_of_programs"))
        amp.set_a_config_short("number_of_programs", 4);
    keepStepSizeOfTheMode(amp);
}

void keepStepSizeOfTheMode(GenericAmp &amp)
{
    // Step 3 becomes 2 when the mode is 1, and stays 3 when the mode is 0.
    if (amp.get_a_config("VC_Mode") > 0 && amp.get_a_config("VC_Stepsize") > 2)
        amp.set_a_config_short("VC_Stepsize", 2);
}

void moveEveryValue(GenericAmp &amp)
{
    const int type = amp.ampType();
    // Writes into the map itself, past the setters, so no rule of a setter alters another key.
    const auto move = [type](QMap<QString, int> &values) {
        for (auto it = values.begin(); it != values.end(); ++it) {
            for (int turn = 0; turn < 4; ++turn) {
                const int other = extremeOf(type, it.key(), turn);
                if (other != it.value()) {
                    it.value() = other;
                    break;
                }
            }
        }
    };
    move(amp.configMap[type]);
    for (auto &program : amp.programMaps)
        move(program[type]);
}

int compareWholeSlot(const GenericAmp &written, const GenericAmp &read,
    const KeysNotCarried &notCarried, int programs)
{
    const int type = written.ampType();
    if (programs < 0)
        programs = written.getProgramCount();
    int compared = 0;
    QSet<QString> lostConfig;
    QSet<QString> lostProgram;
    const auto compare
        = [&](const QMap<QString, int> &from, const QMap<QString, int> &to,
              const QMap<QString, QString> &listed, QSet<QString> &lost, const std::string &where) {
              for (auto it = from.constBegin(); it != from.constEnd(); ++it) {
                  // A key the read slot lacks is passed over without a failure; only the returned
                  // count shows how much was really compared.
                  if (!to.contains(it.key()) || notCarried.keptByRule.contains(it.key()))
                      continue;
                  if (listed.contains(it.key())) {
                      // One difference in any program is enough to count the key as lost.
                      if (to.value(it.key()) != it.value())
                          lost.insert(it.key());
                      continue;
                  }
                  EXPECT_EQ(to.value(it.key()), it.value()) << it.key().toStdString() << where;
                  ++compared;
              }
          };
    compare(written.configMap.value(type), read.configMap.value(read.ampType()), notCarried.config,
        lostConfig, "");
    for (int p = 0; p < programs; ++p)
        compare(written.programMaps[size_t(p)].value(type),
            read.programMaps[size_t(p)].value(read.ampType()), notCarried.program, lostProgram,
            " program " + std::to_string(p));
    // A listed key that the two slots never share also fails here, since nothing recorded it as
    // lost.
    for (const QString &key : notCarried.config.keys())
        EXPECT_TRUE(lostConfig.contains(key))
            << "listed as not carried, yet it came through: " << key.toStdString();
    for (const QString &key : notCarried.program.keys())
        EXPECT_TRUE(lostProgram.contains(key))
            << "listed as not carried, yet it came through: " << key.toStdString() << " (program)";
    return compared;
}
