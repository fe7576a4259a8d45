#ifndef DATABASE_SESSIONLOADSERVICES_H
#define DATABASE_SESSIONLOADSERVICES_H

#include <QString>
#include <QStringList>

class GenericAmp;

// What loading a stored session needs of the instrument screen, the other
// screens and the slot's instrument: the main window provides it. Detection and
// reading talk to the instrument.
class SessionLoadServices
{
public:
    virtual ~SessionLoadServices() = default;

    // The slot's instrument.
    // The detected AmpTypeCode, -1 none, -2 channel not set up, -3 another maker's.
    [[nodiscard]] virtual short detect(GenericAmp &amp, short channel) = 0;
    // Reads the instrument's memory and its tubing and tip/vent types.
    virtual void readInstrument(GenericAmp &amp) = 0;
    virtual void refreshTargets(GenericAmp &amp) = 0;

    // The instrument screen and its model library.
    virtual void clickSimulate() = 0;
    virtual bool isModelIdKnown(int modelId) = 0;
    virtual QString modelNameForId(int modelId) = 0;
    virtual void selectModelByName(const QString &familyAndModel, int side) = 0;
    virtual QString microphoneNameForId(int modelId) = 0;
    virtual QStringList microphoneResponse(const QString &name) = 0;
    virtual QStringList receiverResponse(const QString &name) = 0;
    virtual bool compareWithStoredSession(
        const QString &fittingTable, const QString &configTable, int ampTypeCode, int side)
        = 0;
    virtual void checkCouplerType(bool simulateDefaults) = 0;
    virtual void restoreModelSettings(int side) = 0;

    // The other screens.
    virtual int mainScreenIndex() = 0;
    // The pre-fitting panels show or hide their tip/vent and receiver choices.
    virtual void showOrHideTipTypeAndReceivers() = 0;
    virtual void updateGraphsOnShow(int program) = 0;
    // Pre-fitting and tuning screens reload, and the window title follows.
    virtual void refreshAfterLoad() = 0;
    virtual void resetUndo() = 0;
};

#endif
