#ifndef UI_MAINWINDOW_MAINWINDOW_H
#define UI_MAINWINDOW_MAINWINDOW_H

#include <QMainWindow>

class HelpAssistant;
class Instrument;
class Noah;
class patientPersonalInfo;
class QStackedWidget;

// The top-level window of krt: the stack of screens, the status bar and the
// start and end of a session with the program.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    patientPersonalInfo *patientScreen() const;
    Instrument *instrumentScreen() const;
    Noah *noahBinding() const { return noah; }

public slots:
    void updateStatusBarMessage(const QString &message, int durationMsecs);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void readPreferences();
    void restoreWindowGeometry();
    void saveWindowGeometry();

    HelpAssistant *helpAssistant = nullptr;
    Noah *noah = nullptr;
    QStackedWidget *mainScreen = nullptr;
};

// The one main window; set by its constructor before any screen is built.
extern MainWindow *glb_mainWindow;

#endif
