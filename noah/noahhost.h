#ifndef NOAH_NOAHHOST_H
#define NOAH_NOAHHOST_H

#include <QString>
#include <QStringList>

// The replacement dialog's request: which slots show a group, with the serial
// numbers of the launched session beside the connected instruments'.
struct InstrumentReplacementRequest {
    bool showSlot0 = false;
    bool showSlot1 = false;
    QString sessionSerial0;
    QString sessionSerial1;
};

class Noah;

// What the NOAH integration asks of the main window and its screens, beyond the
// messages of glb_data.screens(). The main window's host implements it, and the
// window hands it to the Noah object it makes. Noah calls it on the GUI thread only, from its
// timer slots and the launch and save roads.
class NoahHost
{
public:
    virtual ~NoahHost() = default;

    // Brings the main window to the front when it is not the active window.
    virtual void activateMainWindow() = 0;
    virtual void setTitlePatientName(const QString &name) = 0;
    // The audiogram screen redraws from glb_data's audiogram arrays.
    virtual void refreshAudiogramScreen() = 0;

    // Pages of the main window.
    virtual void showInstrumentSelection() = 0;
    virtual void showPreFitting() = 0;
    virtual void showTuning() = 0;

    // The instrument screen: its detect action, its simulate action (both slots
    // to no instrument) and its simulate button pressed, and the model of an ear.
    virtual void detectInstruments() = 0;
    virtual void simulateInstruments() = 0;
    virtual void clickSimulate() = 0;
    virtual void selectModelByName(const QString &modelName, int earIndex) = 0;
    // Runs the instrument-replacement dialog modally. Its buttons report the
    // choices through Noah::setUseInstrumentDataRight / Left.
    virtual void runInstrumentReplacement(Noah &noah, const InstrumentReplacementRequest &request)
        = 0;

    // The finalization screen: permanent write and save everywhere, or the
    // permanent write to the instruments only.
    virtual void writeAndSaveAll() = 0;
    virtual void writeToAllDevices() = 0;

    // Leaving the program at NOAH's request, and the unsaved-data bookkeeping.
    virtual void exitRequestedByNoah() = 0;
    virtual void quitApplication() = 0;
    virtual QString unsavedDataMessage() = 0;
    virtual void setChangesHandled(bool handled) = 0;

    // Translations.
    virtual QString currentLanguage() = 0;
    virtual QStringList availableLanguages() = 0;
    virtual void changeLanguage(const QString &code) = 0;
};

#endif
