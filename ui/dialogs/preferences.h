#ifndef UI_DIALOGS_PREFERENCES_H
#define UI_DIALOGS_PREFERENCES_H

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <memory>

class Ui_Preferences;

// The user's preferences of the group "Preferences/" of the settings file:
// automatic writing, detection and muting, the reserve gain of autofit, the
// helping messages, the tuning graphs' default view, the client ID requirement
// and the prescription. A window-modal top-level window over the main window;
// Ok stores every value and brings the program's copies and screens up to date,
// Cancel and the close box store nothing.
class Preferences : public QWidget
{
    Q_OBJECT

public:
    explicit Preferences(QWidget *parent);
    ~Preferences() override;

    // The url of the first image in the style sheet's rule for #Preferences;
    // empty when there is none.
    QString backgroundImagePath() const;

private slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();
    void on_cBoxAutoLoad_toggled(bool checked);
    void on_cBoxHelpingMessages_toggled(bool checked);
    void on_btnShowAllMessages_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setOwnTexts();
    void readSettings();
    void adaptToMode();
    void storeSettings();
    void refreshScreens();
    void refreshTargetsAndGraphs();

    // Loaded at the first paint; drawn scaled to the window, the loaded picture
    // itself is kept so repeated resizes do not wear it down.
    std::unique_ptr<QPixmap> background;
    QPoint dragOffset;
    bool dragging = false;
    Ui_Preferences *ui;
};

#endif
