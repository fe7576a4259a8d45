#ifndef UI_MAINWINDOW_WINDOWNOAHHOST_H
#define UI_MAINWINDOW_WINDOWNOAHHOST_H

#include "noah/noahhost.h"

class MainWindow;

// The main window and its screens as the NOAH binding asks them: the pages,
// the instrument screen's actions, the replacement question, the finalization
// screen's writes, leaving the program and the language. The window owns it
// and hands it to the Noah object it makes.
class WindowNoahHost : public NoahHost
{
public:
    explicit WindowNoahHost(MainWindow &window);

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
    void runInstrumentReplacement(
        Noah &binding, const InstrumentReplacementRequest &request) override;
    void writeAndSaveAll() override;
    void writeToAllDevices() override;
    void exitRequestedByNoah() override;
    void quitApplication() override;
    QString unsavedDataMessage() override;
    void setChangesHandled(bool handled) override;
    QString currentLanguage() override;
    QStringList availableLanguages() override;
    void changeLanguage(const QString &code) override;

private:
    MainWindow &window;
};

#endif
