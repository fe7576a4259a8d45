#include "ui/datalog/datalogpages.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "app/usersettings.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgbox.h"

void placeChart(QWidget &chart, QWidget *placeholder)
{
    auto *layout = new QVBoxLayout(placeholder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&chart);
}

void useCompactFont(QWidget &widget, int pointSize)
{
    QFont font = widget.font();
    font.setPointSize(pointSize);
    widget.setFont(font);
}

bool confirmDataLogReset(const QString &key, const QString &title, const QString &text)
{
    return MsgBox::question(key, glb_mainWindow, title, text, false, true, MsgBox::tr("Yes"), MsgBox::tr("No"))
           == MsgBox::Yes;
}

void saveCheckStates(const char *const keys[], const QList<QCheckBox *> &boxes)
{
    const auto settings = openUserSettings();
    for (int k = 0; k < boxes.size(); ++k)
        settings->setValue(keys[k], boxes[k]->isChecked());
}

void restoreCheckStates(const char *const keys[], const QList<QCheckBox *> &boxes)
{
    const auto settings = openUserSettings();
    for (int k = 0; k < boxes.size(); ++k)
        boxes[k]->setChecked(settings->value(keys[k], false).toBool());
}
