#ifndef UI_WIDGETS_MSGBOX_H
#define UI_WIDGETS_MSGBOX_H

#include <QDialog>
#include <QStringList>

class Ui_MsgBox;

// The program's one message box. Every message has a key (the box's object
// name); a key that the user silenced with "Don't show this message again" is on
// the per-user list "DisabledMsgBoxList" and its box is not shown again.
class MsgBox : public QDialog
{
    Q_OBJECT

public:
    // Results of the question boxes; 0 is a box closed without a button or not
    // shown at all.
    enum { AcceptButton = 1, Yes = 16384, No = 65536, Extra = 4194304 };

    MsgBox(QWidget *parent, bool showDontShow);
    ~MsgBox() override;

    // True when the box was shown, false when its key is silenced.
    static bool information(const QString &key, QWidget *parent, const QString &title,
        const QString &text, bool showDontShow);
    static bool critical(const QString &key, QWidget *parent, const QString &title,
        const QString &text, bool showDontShow);
    static bool warning(const QString &key, QWidget *parent, const QString &title,
        const QString &text, bool showDontShow);
    // Without the close button Escape and closing the window are refused too.
    // With noByDefault, No is the default button and has the focus, so that
    // Return or Space does not take a step that cannot be undone.
    static int question(const QString &key, QWidget *parent, const QString &title,
        const QString &text, bool showDontShow, bool withCloseButton, const QString &yesText,
        const QString &noText, bool noByDefault = false);
    static int questionYesNoCancel(const QString &key, QWidget *parent, const QString &title,
        const QString &text, bool showDontShow, const QString &yesText, const QString &noText,
        const QString &cancelText);
    // With preventClose only one of the four buttons ends the box.
    static int questionWithExtra(const QString &key, QWidget *parent, const QString &title,
        const QString &text, bool showDontShow, bool preventClose, const QString &yesText,
        const QString &noText, const QString &extraText, const QString &acceptText);

    static bool isMessageDisabled(const QString &key);
    static int disabledMessageCount();
    static void clearDisabledMessages();

    void setIcon(int kind);
    // Runs the box modally, centred over the active window (or the desktop).
    int execCentered(bool overActiveWindow);
    void moveToCenter(bool useDesktop);

public slots:
    void WriteValues();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_buttonBox_accepted();
    void on_btnBoxYes_clicked();
    void on_btnBoxNo_clicked();
    void on_btnBoxExtra_clicked();

private:
    enum class Kind { Ok, YesNo, YesNoCancel, WithExtra };

    void prepare(const QString &key, int icon, const QString &title, const QString &text,
        bool withCloseButton);
    void arrangeButtons(Kind kind, const QStringList &captions);
    // Shows the box unless its key is silenced; 0 when it was not shown.
    int showUnlessSilenced(bool alwaysShown);
    static bool showWithOk(const QString &key, QWidget *parent, int icon, const QString &title,
        const QString &text, bool showDontShow);
    int execWithArrowCursor();

    QStringList disabledList;
    Ui_MsgBox *ui;
    bool preventClose = false;
    int iconKind = 0;
};

#endif
