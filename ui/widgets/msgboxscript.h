#ifndef UI_WIDGETS_MSGBOXSCRIPT_H
#define UI_WIDGETS_MSGBOXSCRIPT_H

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// One message box as it was shown.
struct ShownMessageBox {
    QString key;
    QString title;
    QString text;
    int icon = 0;
    // Captions of the visible buttons: Yes, No, the third button, then the
    // button box's own.
    QStringList buttons;
    bool dontShowOffered = false;
    // Captions of the default button and of the button with the focus; empty
    // when there is none.
    QString defaultButton;
    QString focusButton;
    QWidget *parent = nullptr;
};

// The test seam of MsgBox. While a script is installed a box is shown without
// its modal loop, recorded, and answered at once with the next queued reply, as
// the user would (the button is clicked, Escape pressed or the window closed).
// A box that finds the queue empty is closed from its title bar. Boxes of
// silenced keys are never shown and so never recorded.
class MsgBoxScript
{
public:
    enum Reply { PressYes, PressNo, PressExtra, PressAccept, PressEscape, CloseWindow };

    static void install();
    static void uninstall();
    static bool isInstalled();

    // tickDontShow checks "Don't show this message again" before the reply.
    static void queue(Reply reply, bool tickDontShow = false);
    static int pendingReplies();
    static QList<ShownMessageBox> shown();
    // The keys and the titles of the boxes shown, in order.
    static QStringList shownKeys();
    static QStringList shownTitles();
    // Forgets the recorded boxes and the replies not used.
    static void clear();
    // Called with every box before it is answered (for a screenshot).
    static void setObserver(std::function<void(QDialog &)> observer);

    // MsgBox: records and answers a box whose modal run would start now.
    static int answer(QDialog &box, int icon);
};

#endif
