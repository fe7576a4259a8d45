/*
 * Takes the place of the screens a session load talks to, so that a test can run the load without
 * them. The test sets the public maps and values first, the overrides answer from these, and many
 * of them add a line to one shared log. The log keeps the order of the calls, so a test can check
 * what ran as well as what came out.
 */
#ifndef TESTS_DATABASE_SCRIPTEDLOADSCREENS_H
#define TESTS_DATABASE_SCRIPTEDLOADSCREENS_H

#include <QMap>
#include <QString>
#include <QStringList>

#include "database/sessionloadservices.h"

// The screens of a session load over a model library of two Halcyra models,
// and instruments whose detection and reading the test decides: without a
// detection the slot has no instrument, and the load simulates it.
class ScriptedScreens : public SessionLoadServices
{
public:
    // The defaults mean no instrument: detect takes a result below 0 as none and one from 0 up as
    // the amp type.
    struct Detection {
        short result = -1;
        int modelId = -1;
    };

    short detect(GenericAmp &amp, short channel) override;
    void readInstrument(GenericAmp &amp) override;
    void refreshTargets(GenericAmp &) override { calls << "targets"; }
    void clickSimulate() override;
    bool isModelIdKnown(int modelId) override { return models.contains(modelId); }
    QString modelNameForId(int modelId) override { return models.value(modelId); }
    void selectModelByName(const QString &name, int side) override
    {
        calls << QString("select %1 %2").arg(name).arg(side);
    }
    QString microphoneNameForId(int) override { return "Mic"; }
    QStringList microphoneResponse(const QString &) override { return {}; }
    QStringList receiverResponse(const QString &) override { return {}; }
    bool compareWithStoredSession(
        const QString &fitting, const QString &config, int type, int side) override
    {
        calls << QString("compare %1 %2 %3 %4").arg(fitting, config).arg(type).arg(side);
        return sameValues;
    }
    void checkCouplerType(bool simulateDefaults) override
    {
        calls << QString("coupler %1").arg(simulateDefaults);
    }
    void restoreModelSettings(int side) override
    {
        calls << QString("model settings %1").arg(side);
    }
    int mainScreenIndex() override { return 1; }
    void showOrHideTipTypeAndReceivers() override { }
    void updateGraphsOnShow(int) override { calls << "graphs"; }
    void refreshAfterLoad() override { calls << "refresh"; }
    void resetUndo() override { calls << "undo"; }

    QMap<int, QString> models = { { 301, "Halcyra -> H1" }, { 302, "Halcyra -> H2" } };
    // Keyed by the amp's ear index, not by the channel that detect is given.
    QMap<int, Detection> detections;
    bool sameValues = true;
    int instrumentGain = 7;
    // Not cleared between loads, so a test that loads twice finds the lines of both.
    QStringList calls;
};

#endif
