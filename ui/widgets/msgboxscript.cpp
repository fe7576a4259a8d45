/*
 * Stands in for the user at a modal box: one static script holds the queued replies, the record of
 * boxes and an observer, and answer() applies them to the box it is given. The box is shown,
 * described into the record, passed to the observer, then driven by replies until it is hidden or
 * the queue is empty. Its buttons, text and check box are found by object name, so these names
 * have to match those in the box.
 */
#include "ui/widgets/msgboxscript.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace
{

struct QueuedReply {
    MsgBoxScript::Reply reply;
    bool tickDontShow;
};

struct Script {
    bool installed = false;
    QList<QueuedReply> replies;
    QList<ShownMessageBox> shown;
    std::function<void(QDialog &)> observer;
};

// The static is built at the first call, so it does not depend on the initialisation order of
// other statics. The public functions all work on this one instance.
Script &script()
{
    static Script instance;
    return instance;
}

// isVisibleTo() tells whether the button would be seen with the box shown, so a button hidden for
// this kind of question counts as absent and gives null.
QAbstractButton *visibleButton(QDialog &box, const char *name)
{
    auto *button = box.findChild<QAbstractButton *>(name);
    return button && button->isVisibleTo(&box) ? button : nullptr;
}

QAbstractButton *acceptButton(QDialog &box)
{
    auto *buttonBox = box.findChild<QDialogButtonBox *>("buttonBox");
    if (!buttonBox || !buttonBox->isVisibleTo(&box) || buttonBox->buttons().isEmpty())
        return nullptr;
    return buttonBox->buttons().first();
}

ShownMessageBox describe(QDialog &box, int icon)
{
    ShownMessageBox shown;
    shown.key = box.objectName();
    shown.title = box.windowTitle();
    if (auto *text = box.findChild<QLabel *>("txtText"))
        shown.text = text->text();
    shown.icon = icon;
    for (const char *name : { "btnBoxYes", "btnBoxNo", "btnBoxExtra" }) {
        if (QAbstractButton *button = visibleButton(box, name))
            shown.buttons << button->text();
    }
    if (QAbstractButton *button = acceptButton(box))
        shown.buttons << button->text();
    auto *dontShow = box.findChild<QCheckBox *>("chDontShow");
    shown.dontShowOffered = dontShow && dontShow->isVisibleTo(&box);
    for (QPushButton *button : box.findChildren<QPushButton *>()) {
        if (button->isDefault() && button->isVisibleTo(&box))
            shown.defaultButton = button->text();
    }
    // focusWidget() is the box's own focus child, which is known even while its window is not the
    // active one.
    if (auto *focused = qobject_cast<QAbstractButton *>(box.focusWidget()))
        shown.focusButton = focused->text();
    shown.parent = box.parentWidget();
    return shown;
}

// Null stands for a button the box does not offer: nothing is pressed, the box stays open and
// answer() goes on to the next queued reply.
void press(QAbstractButton *button)
{
    if (button)
        button->click();
}

// The tick comes before the press, so it is already set when the button's handler runs. It stays
// set if the box refuses the reply.
void apply(QDialog &box, const QueuedReply &queued)
{
    // As a user can: only a check box that is shown can be ticked.
    auto *dontShow = box.findChild<QCheckBox *>("chDontShow");
    if (queued.tickDontShow && dontShow && dontShow->isVisible())
        dontShow->setChecked(true);
    switch (queued.reply) {
    case MsgBoxScript::PressYes:
        press(visibleButton(box, "btnBoxYes"));
        break;
    case MsgBoxScript::PressNo:
        press(visibleButton(box, "btnBoxNo"));
        break;
    case MsgBoxScript::PressExtra:
        press(visibleButton(box, "btnBoxExtra"));
        break;
    case MsgBoxScript::PressAccept:
        press(acceptButton(box));
        break;
    case MsgBoxScript::PressEscape: {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &escape);
        break;
    }
    case MsgBoxScript::CloseWindow:
        box.close();
        break;
    }
}

} // namespace

// Starts with an empty queue and record. An observer set earlier stays, because clear() leaves it
// alone and only uninstall() drops it.
void MsgBoxScript::install()
{
    clear();
    script().installed = true;
}

void MsgBoxScript::uninstall()
{
    clear();
    script().installed = false;
    script().observer = nullptr;
}

bool MsgBoxScript::isInstalled()
{
    return script().installed;
}

void MsgBoxScript::queue(Reply reply, bool tickDontShow)
{
    script().replies.append({ reply, tickDontShow });
}

int MsgBoxScript::pendingReplies()
{
    return script().replies.size();
}

QList<ShownMessageBox> MsgBoxScript::shown()
{
    return script().shown;
}

QStringList MsgBoxScript::shownKeys()
{
    QStringList keys;
    for (const ShownMessageBox &box : script().shown)
        keys << box.key;
    return keys;
}

QStringList MsgBoxScript::shownTitles()
{
    QStringList titles;
    for (const ShownMessageBox &box : script().shown)
        titles << box.title;
    return titles;
}

void MsgBoxScript::clear()
{
    script().replies.clear();
    script().shown.clear();
}

void MsgBoxScript::setObserver(std::function<void(QDialog &)> observer)
{
    script().observer = std::move(observer);
}

int MsgBoxScript::answer(QDialog &box, int icon)
{
    // Clears a result left from an earlier run, so that a box no reply ends gives 0.
    box.setResult(0);
    box.show();
    script().shown.append(describe(box, icon));
    if (script().observer)
        script().observer(box);
    // A reply that does not end the box (a refused close) leaves it for the next.
    while (box.isVisible() && !script().replies.isEmpty())
        apply(box, script().replies.takeFirst());
    if (box.isVisible()) {
        // A box may refuse to close; hide() then takes it off the screen so that the caller can go
        // on.
        box.close();
        box.hide();
    }
    return box.result();
}
