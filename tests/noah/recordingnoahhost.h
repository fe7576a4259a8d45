#ifndef TESTS_NOAH_RECORDINGNOAHHOST_H
#define TESTS_NOAH_RECORDINGNOAHHOST_H

#include <QString>
#include <QStringList>

#include "noah/noahhost.h"

// The main window as Noah sees it, for tests: every call is recorded as text,
// the languages and the unsaved-data text are set by the test, and the
// replacement dialog answers with the choices the test put in.
class RecordingNoahHost : public NoahHost
{
public:
    QStringList calls;
    QString language = "en";
    QStringList languages = { "en", "de" };
    QString unsaved;
    // The replacement dialog's answers: keep the connected instrument's data.
    bool keepInstrument0 = true;
    bool keepInstrument1 = true;
    InstrumentReplacementRequest lastReplacement;

    void activateMainWindow() override;
    void setTitlePatientName(const QString &name) override;
    void refreshAudiogramScreen() override;
    void showInstrumentSelection() override;
    void showPreFitting() override;
    void showTuning() override;
    void detectInstruments() override;
    void simulateInstruments() override;
    void clickSimulate() override;
    void selectModelByName(const QString &modelName, int earIndex) override;
    void runInstrumentReplacement(Noah &noah, const InstrumentReplacementRequest &request) override;
    void writeAndSaveAll() override;
    void writeToAllDevices() override;
    void exitRequestedByNoah() override;
    void quitApplication() override;
    QString unsavedDataMessage() override;
    void setChangesHandled(bool handled) override;
    QString currentLanguage() override;
    QStringList availableLanguages() override;
    void changeLanguage(const QString &code) override;
};

#endif
