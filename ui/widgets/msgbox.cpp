#include "ui/widgets/msgbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopWidget>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>

#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "app/usersettings.h"
#include "ui/widgets/msgboxscript.h"
#include "ui_msgbox.h"

namespace
{

QStringList storedDisabledList()
{
    const auto settings = openUserSettings();
    settings->sync();
    return settings->value("DisabledMsgBoxList").toString().split(",", Qt::KeepEmptyParts);
}

const char *iconFile(int kind)
{
    switch (kind) {
    case 1:
        return "/style/images/msg_information.png";
    case 2:
        return "/style/images/msg_Warning.png";
    case 3:
        return "/style/images/msg_Critical.png";
    case 4:
        return "/style/images/msg_Question.png";
    case 5:
        return "/style/images/Varnell.ico";
    default:
        return nullptr;
    }
}

} // namespace

// The forms' built-in pictures live in this static library; they are
// registered before the first form is built.
static void initFormResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(ui);
        return true;
    }();
    Q_UNUSED(done);
}

MsgBox::MsgBox(QWidget *parent, bool showDontShow)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , ui(new Ui_MsgBox)
{
    initFormResources();
    ui->setupUi(this);
    applyStyleSheet(this, "msgbox.css");
    disabledList = storedDisabledList();
    ui->chDontShow->setVisible(showDontShow && glb_data.showDontShowThisMessageButton != 0);
}

MsgBox::~MsgBox()
{
    delete ui;
}

bool MsgBox::isMessageDisabled(const QString &key)
{
    return storedDisabledList().contains(key);
}

int MsgBox::disabledMessageCount()
{
    int count = 0;
    for (const QString &key : storedDisabledList())
        count += key.isEmpty() || key == " " ? 0 : 1;
    return count;
}

void MsgBox::clearDisabledMessages()
{
    storeUserSetting("DisabledMsgBoxList", QString(""));
}

void MsgBox::WriteValues()
{
    disabledList = storedDisabledList();
    disabledList.append(objectName());
    storeUserSetting("DisabledMsgBoxList", disabledList.join(","));
}

void MsgBox::setIcon(int kind)
{
    const char *file = iconFile(kind);
    if (!file)
        return;
    iconKind = kind;
    const QPixmap picture(QDir::currentPath() + file);
    if (picture.isNull()) {
        ui->lblIcon->hide();
        return;
    }
    ui->lblIcon->setPixmap(picture);
    // The form's least size of 10 x 0 lets a long text squeeze the icon to a
    // sliver: the label keeps room for the whole picture, up to its 90 x 90.
    ui->lblIcon->setMinimumSize(picture.size().boundedTo(ui->lblIcon->maximumSize()));
}

int MsgBox::execCentered(bool overActiveWindow)
{
    moveToCenter(!overActiveWindow);
    if (MsgBoxScript::isInstalled())
        return MsgBoxScript::answer(*this, iconKind);
    return exec();
}

void MsgBox::moveToCenter(bool useDesktop)
{
    const QWidget *reference = useDesktop ? QApplication::desktop() : QApplication::activeWindow();
    if (!reference)
        return;
    move(reference->geometry().center() - rect().center());
}

void MsgBox::keyPressEvent(QKeyEvent *event)
{
    if (preventClose && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F4))
        return;
    QDialog::keyPressEvent(event);
}

void MsgBox::closeEvent(QCloseEvent *event)
{
    if (preventClose) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Only the button box's button records the key; Yes, No, the third button,
// Escape and the title bar's close button never do.
void MsgBox::on_buttonBox_accepted()
{
    if (ui->chDontShow->isChecked())
        WriteValues();
    done(AcceptButton);
}

void MsgBox::on_btnBoxYes_clicked()
{
    done(Yes);
}

void MsgBox::on_btnBoxNo_clicked()
{
    done(No);
}

void MsgBox::on_btnBoxExtra_clicked()
{
    done(Extra);
}

void MsgBox::prepare(
    const QString &key, int icon, const QString &title, const QString &text, bool withCloseButton)
{
    setObjectName(key);
    setIcon(icon);
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    // A dialog of its parent's window, so that a window manager keeps it above
    // the window it blocks.
    Qt::WindowFlags flags
        = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (withCloseButton)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    ui->txtText->setText(text);
}

// Captions in the order Yes, No, third button, the button box's button.
void MsgBox::arrangeButtons(Kind kind, const QStringList &captions)
{
    QPushButton *buttons[] = { ui->btnBoxYes, ui->btnBoxNo, ui->btnBoxExtra };
    const int shown = kind == Kind::Ok ? 0 : kind == Kind::YesNo ? 2 : 3;
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setVisible(i < shown);
        if (i < shown)
            buttons[i]->setText(captions.value(i));
    }
    if (kind == Kind::YesNo || kind == Kind::YesNoCancel)
        ui->buttonBox->clear();
    else
        ui->buttonBox->buttons().first()->setText(captions.value(shown));
    if (kind == Kind::WithExtra)
        ui->btnBoxYes->setDefault(true);
}

int MsgBox::execWithArrowCursor()
{
    const QCursor *cursor = QApplication::overrideCursor();
    const bool otherCursor = cursor && cursor->shape() != Qt::ArrowCursor;
    if (otherCursor)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = execCentered(true);
    if (otherCursor)
        QApplication::restoreOverrideCursor();
    return result;
}

int MsgBox::showUnlessSilenced(bool alwaysShown)
{
    if (!alwaysShown && disabledList.contains(objectName()))
        return 0;
    return execWithArrowCursor();
}

bool MsgBox::showWithOk(const QString &key, QWidget *parent, int icon, const QString &title,
    const QString &text, bool showDontShow)
{
    MsgBox box(parent, showDontShow);
    box.prepare(key, icon, title, text, true);
    box.arrangeButtons(Kind::Ok, { tr("Ok") });
    if (box.disabledList.contains(key))
        return false;
    box.execWithArrowCursor();
    return true;
}

bool MsgBox::information(const QString &key, QWidget *parent, const QString &title,
    const QString &text, bool showDontShow)
{
    return showWithOk(key, parent, 1, title, text, showDontShow);
}

bool MsgBox::critical(const QString &key, QWidget *parent, const QString &title,
    const QString &text, bool showDontShow)
{
    return showWithOk(key, parent, 3, title, text, showDontShow);
}

bool MsgBox::warning(const QString &key, QWidget *parent, const QString &title, const QString &text,
    bool showDontShow)
{
    return showWithOk(key, parent, 2, title, text, showDontShow);
}

// A question asked without the check box was never offered for silencing: a
// key that another box silenced does not answer it (the exit question would
// otherwise never be shown and the window never close).
int MsgBox::question(const QString &key, QWidget *parent, const QString &title, const QString &text,
    bool showDontShow, bool withCloseButton, const QString &yesText, const QString &noText,
    bool noByDefault)
{
    MsgBox box(parent, showDontShow);
    box.prepare(key, 4, title, text, withCloseButton);
    box.arrangeButtons(Kind::YesNo, { yesText, noText });
    // A question without a close button is answered with one of its buttons
    // only: Escape or a close would answer it with neither.
    box.preventClose = !withCloseButton;
    if (noByDefault) {
        box.ui->btnBoxNo->setDefault(true);
        box.ui->btnBoxNo->setFocus();
    }
    return box.showUnlessSilenced(!showDontShow);
}

int MsgBox::questionYesNoCancel(const QString &key, QWidget *parent, const QString &title,
    const QString &text, bool showDontShow, const QString &yesText, const QString &noText,
    const QString &cancelText)
{
    MsgBox box(parent, showDontShow);
    box.prepare(key, 4, title, text, true);
    box.arrangeButtons(Kind::YesNoCancel, { yesText, noText, cancelText });
    return box.showUnlessSilenced(!showDontShow);
}

int MsgBox::questionWithExtra(const QString &key, QWidget *parent, const QString &title,
    const QString &text, bool showDontShow, bool preventClose, const QString &yesText,
    const QString &noText, const QString &extraText, const QString &acceptText)
{
    MsgBox box(parent, showDontShow);
    box.prepare(key, 4, title, text, false);
    box.arrangeButtons(Kind::WithExtra, { yesText, noText, extraText, acceptText });
    box.preventClose = preventClose;
    return box.showUnlessSilenced(!showDontShow);
}
