#include "ui/widgets/msgbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopWidget>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "app/usersettings.h"
#include "ui/widgets/msgboxscript.h"

namespace {

QStringList storedDisabledList()
{
    const auto settings = openUserSettings();
    settings->sync();
    return settings->value("DisabledMsgBoxList").toString().split(",", Qt::KeepEmptyParts);
}

const char *iconFile(int kind)
{
    switch (kind) {
    case 1: return "/style/images/msg_information.png";
    case 2: return "/style/images/msg_Warning.png";
    case 3: return "/style/images/msg_Critical.png";
    case 4: return "/style/images/msg_Question.png";
    case 5: return "/style/images/Varnell.ico";
    default: return nullptr;
    }
}

} // namespace

MsgBox::MsgBox(QWidget *parent, bool showDontShow)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , iconLabel(new QLabel(this))
    , textLabel(new QLabel(this))
    , chDontShow(new QCheckBox(tr("Don't show this message again"), this))
    , buttonBox(new QDialogButtonBox(this))
    , btnBoxYes(new QPushButton(this))
    , btnBoxNo(new QPushButton(this))
{
    iconLabel->setObjectName("lblIcon");
    textLabel->setObjectName("txtText");
    textLabel->setWordWrap(true);
    chDontShow->setObjectName("chDontShow");
    buttonBox->setObjectName("buttonBox");
    btnBoxYes->setObjectName("btnBoxYes");
    btnBoxNo->setObjectName("btnBoxNo");
    auto *row = new QHBoxLayout;
    row->addWidget(iconLabel, 0, Qt::AlignTop);
    row->addWidget(textLabel, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chDontShow);
    buttons->addStretch();
    buttons->addWidget(btnBoxYes);
    buttons->addWidget(btnBoxNo);
    buttons->addWidget(buttonBox);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    btnBoxYes->hide();
    btnBoxNo->hide();
    buttonBox->hide();
    // Only the button box's button records the key; Yes, No, Escape and the
    // title bar's close button never do.
    connect(buttonBox, &QDialogButtonBox::accepted, this, [this] {
        if (chDontShow->isChecked())
            WriteValues();
        done(1);
    });
    connect(btnBoxYes, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(btnBoxNo, &QPushButton::clicked, this, [this] { done(No); });

    applyStyleSheet(this, "msgbox.css");
    disabledList = storedDisabledList();
    chDontShow->setVisible(showDontShow && glb_data.showDontShowThisMessageButton != 0);
}

bool MsgBox::isMessageDisabled(const QString &key)
{
    return storedDisabledList().contains(key);
}

void MsgBox::WriteValues()
{
    disabledList = storedDisabledList();
    disabledList.append(objectName());
    const auto settings = openUserSettings();
    settings->setValue("DisabledMsgBoxList", disabledList.join(","));
    settings->sync();
}

void MsgBox::setIcon(int kind)
{
    const char *file = iconFile(kind);
    if (!file)
        return;
    iconKind = kind;
    const QPixmap picture(QDir::currentPath() + file);
    if (picture.isNull()) {
        iconLabel->hide();
        return;
    }
    iconLabel->setPixmap(picture);
}

void MsgBox::prepare(const QString &key, int icon, const QString &title, const QString &text,
                     bool withCloseButton)
{
    setObjectName(key);
    setIcon(icon);
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint;
    if (withCloseButton)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    textLabel->setText(text);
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

bool MsgBox::warning(const QString &key, QWidget *parent, const QString &title,
                     const QString &text, bool showDontShow)
{
    return showWithOk(key, parent, 2, title, text, showDontShow);
}

bool MsgBox::showWithOk(const QString &key, QWidget *parent, int icon, const QString &title,
                        const QString &text, bool showDontShow)
{
    // Without a GUI application (a console run, a headless test) no box can be
    // shown, and none is.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    MsgBox box(parent, showDontShow);
    if (box.disabledList.contains(key))
        return false;
    box.prepare(key, icon, title, text, true);
    QPushButton *ok = box.buttonBox->addButton(QDialogButtonBox::Ok);
    ok->setText(tr("Ok"));
    box.buttonBox->show();
    box.execWithArrowCursor();
    return true;
}

int MsgBox::question(const QString &key, QWidget *parent, const QString &title,
                     const QString &text, bool showDontShow, bool withCloseButton,
                     const QString &yesText, const QString &noText)
{
    MsgBox box(parent, showDontShow);
    if (box.disabledList.contains(key))
        return 0;
    box.prepare(key, 4, title, text, withCloseButton);
    box.btnBoxYes->setText(yesText);
    box.btnBoxNo->setText(noText);
    box.btnBoxYes->show();
    box.btnBoxNo->show();
    const int result = box.execWithArrowCursor();
    return result == Yes || result == No ? result : 0;
}
