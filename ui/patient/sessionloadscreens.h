#ifndef UI_PATIENT_SESSIONLOADSCREENS_H
#define UI_PATIENT_SESSIONLOADSCREENS_H

#include "database/sessionloadservices.h"

// What a stored session's load asks of the instruments and the screens, as the
// screens of the window answer it today: detection and reading go to the
// slot's instrument, model look-ups to the screen services, and the screens
// that are not built yet have nothing to redraw.
class SessionLoadScreens : public SessionLoadServices
{
public:
    short detect(GenericAmp &amp, short channel) override;
    void readInstrument(GenericAmp &amp) override;
    void refreshTargets(GenericAmp &amp) override;

    void clickSimulate() override;
    bool isModelIdKnown(int modelId) override;
    QString modelNameForId(int modelId) override;
    void selectModelByName(const QString &familyAndModel, int side) override;
    QString microphoneNameForId(int modelId) override;
    QStringList microphoneResponse(const QString &name) override;
    QStringList receiverResponse(const QString &name) override;
    bool compareWithStoredSession(const QString &fittingTable, const QString &configTable,
        int ampTypeCode, int side) override;
    void checkCouplerType(bool simulateDefaults) override;
    void restoreModelSettings(int side) override;

    int mainScreenIndex() override;
    void showOrHideTipTypeAndReceivers() override;
    void updateGraphsOnShow(int program) override;
    void refreshAfterLoad() override;
    void resetUndo() override;
};

#endif
