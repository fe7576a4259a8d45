#ifndef UI_MAINWINDOW_WINDOWSCREENSERVICES_H
#define UI_MAINWINDOW_WINDOWSCREENSERVICES_H

#include "app/screenservices.h"

class MainWindow;
class QWidget;

// The screen services of the code below the screens while the main window
// lives: each question goes to the window or to the page that can answer it.
// The window owns it and registers it in glb_data.
class WindowScreenServices : public ScreenServices
{
public:
    explicit WindowScreenServices(MainWindow &window);

    bool information(
        const QString &key, const QString &title, const QString &text, bool offerDontShow) override;
    bool warning(const QString &key, const QString &title, const QString &text, bool offerDontShow,
        Over over = Over::Window) override;
    bool critical(
        const QString &key, const QString &title, const QString &text, bool offerDontShow) override;
    int question(const QString &key, const QString &title, const QString &text, bool offerDontShow,
        bool withCloseButton, const QString &yesText, const QString &noText,
        const QString &extraText = QString(), const QString &acceptText = QString()) override;
    int questionNoByDefault(const QString &key, const QString &title, const QString &text,
        const QString &yesText, const QString &noText) override;
    void statusMessage(const QString &text, int durationMs) override;
    std::unique_ptr<ProgressSink> progress(const QString &text, int minimum, int maximum) override;
    ProgressSurface progressSurface() override;
    int currentPage() override;
    void returnToInstrumentSelection() override;
    bool leftEarFirst() override;
    void refreshClientList() override;
    int clientGender() override;
    QString clientBirthDay() override;
    QString clientName() override;
    bool anyModelSelected() override;
    QString familyModelText(int side) override;
    void setCouplerTypesKrtSide(bool slot0) override;
    void instrumentWritten(int slot) override;
    void databaseUnreadable(const QString &reason) override;

private:
    QWidget *parentFor(Over over);

    MainWindow &window;
};

#endif
