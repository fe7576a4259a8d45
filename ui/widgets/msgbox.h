#ifndef UI_WIDGETS_MSGBOX_H
#define UI_WIDGETS_MSGBOX_H

#include <QMessageBox>

// The program's message box. Each box has a key; boxes whose key the user has
// put on the list "DisabledMsgBoxList" are not shown.
class MsgBox : public QMessageBox {
    Q_OBJECT

public:
    MsgBox(const QString &key, QWidget *parent);

    // Shows a critical message and waits for the user; false when the key is
    // switched off and nothing was shown.
    static bool critical(const QString &key, QWidget *parent, const QString &title,
                         const QString &text, bool offerDontShowAgain);

    static bool isDisabled(const QString &key);
};

#endif
