// The programming interface of the "Programmer" menu, the colour themes, the
// Preferences window and the sound player.
#include "ui/mainwindow/mainwindow.h"

#include <QAction>

#include "app/quilldata.h"
#include "app/usersettings.h"
#include "ui/adjustment/adjustment.h"
#include "ui/dialogs/mediaplayer.h"
#include "ui/dialogs/preferences.h"
#include "ui_mainwindow.h"

// An entry the user unchecks leaves the stored interface as it is; the
// detection after a chosen one uses the new interface.
void MainWindow::chooseInterface(QAction *chosen, int code)
{
    if (!chosen->isChecked())
        return;
    glb_data.interfaceType = code;
    storeUserSetting("Preferences/interfaceType", code);
    for (QAction *entry : { ui->actionHi_Pro_USB, ui->actionProxel_USB, ui->actionNoahLink }) {
        if (entry != chosen)
            entry->setChecked(false);
    }
    emit instrumentChanged();
}

void MainWindow::on_actionHi_Pro_USB_triggered()
{
    chooseInterface(ui->actionHi_Pro_USB, 0);
}

void MainWindow::on_actionProxel_USB_triggered()
{
    chooseInterface(ui->actionProxel_USB, 5);
}

void MainWindow::on_actionNoahLink_triggered()
{
    chooseInterface(ui->actionNoahLink, 3);
}

// A theme takes effect at the next start.
void MainWindow::storeTheme(const QString &name)
{
    storeUserSetting("Theme/name", name);
}

void MainWindow::on_actionIcy_triggered()
{
    storeTheme("Icy");
}

void MainWindow::on_actionBlue_Glass_triggered()
{
    storeTheme("Blue Glass");
}

void MainWindow::on_actionRed_Velvet_triggered()
{
    storeTheme("Red Velvet");
}

void MainWindow::on_actionGrueBleen_triggered()
{
    storeTheme("GrueBleen");
}

// Each opening starts a fresh window from the values in force.
void MainWindow::on_actionPreferences_triggered()
{
    delete preferencesDialog;
    preferencesDialog = new Preferences(this);
    preferencesDialog->show();
}

// The one player is kept until it is closed; it destroys itself then. The
// adviser names the sounds of its listening situations.
void MainWindow::on_actionPlay_Sounds_triggered()
{
    if (!soundPlayer) {
        soundPlayer = new MediaPlayer(this, true, [this](const QString &name) {
            Adjustment *adviser = adviserScreen();
            return adviser ? adviser->situationFileName(name) : name;
        });
    }
    soundPlayer->show();
}
