#ifndef UI_WIDGETS_MSGBOX_H
#define UI_WIDGETS_MSGBOX_H

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;

// The program's one message box. Every message has a key (the box's object
// name); a key that the user silenced with "Don't show this message again" is on
// the per-user list "DisabledMsgBoxList" and its box is not shown.
class MsgBox : public QDialog {
    Q_OBJECT

public:
    enum { Yes = 16384, No = 65536 };

    MsgBox(QWidget *parent, bool showDontShow);

    static bool information(const QString &key, QWidget *parent, const QString &title,
                            const QString &text, bool showDontShow);
    static bool critical(const QString &key, QWidget *parent, const QString &title,
                         const QString &text, bool showDontShow);
    static bool warning(const QString &key, QWidget *parent, const QString &title,
                        const QString &text, bool showDontShow);
    static int question(const QString &key, QWidget *parent, const QString &title,
                        const QString &text, bool showDontShow, bool withCloseButton,
                        const QString &yesText, const QString &noText);

    static bool isMessageDisabled(const QString &key);

    void setIcon(int kind);
    // Runs the box modally, centred over the active window (or the desktop).
    int execCentered(bool overActiveWindow);
    void moveToCenter(bool useDesktop);

public slots:
    void WriteValues();

private:
    // A box with one "Ok" button; false when the key is silenced.
    static bool showWithOk(const QString &key, QWidget *parent, int icon, const QString &title,
                           const QString &text, bool showDontShow);
    void prepare(const QString &key, int icon, const QString &title, const QString &text,
                 bool withCloseButton);
    int execWithArrowCursor();

    QStringList disabledList;
    int iconKind = 0;
    QLabel *iconLabel;
    QLabel *textLabel;
    QCheckBox *chDontShow;
    QDialogButtonBox *buttonBox;
    QPushButton *btnBoxYes;
    QPushButton *btnBoxNo;
};

#endif
