// What every show of the main window starts once the event loop runs: the
// default programming interface, the menus of the mode, the NOAH session, the
// check of every page of the session database, and its version check and
// upgrade.
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

#include "app/debuglog.h"
#include "app/quilldata.h"
#include "app/usersettings.h"
#include "database/backgroundpagecheck.h"
#include "database/databasecheck.h"
#include "database/databaseversion.h"
#include "database/failurereason.h"
#include "noah/noah.h"
#include "platform/clocktimer.h"
#include "ui/widgets/msgbox.h"
#include "ui_mainwindow.h"

void MainWindow::showEvent(QShowEvent *)
{
    if (windowMinimized)
        return;
    checkEveryDatabasePage();
    const QString storedInterface
        = openUserSettings()->value("Preferences/interfaceType").toString();
    if (storedInterface.isEmpty()) {
        // An interface the user chose in the meantime stays.
        platform::ClockTimer::singleShot(3000, this, [this] {
            if (openUserSettings()->value("Preferences/interfaceType").toString().isEmpty())
                openSelectInstrumentMenu();
        });
    } else {
        // The NOAHlink programmer is not offered; a stored choice of it falls
        // back, as at construction.
        glb_data.interfaceType = storedInterface.toInt();
        if (glb_data.interfaceType == 3)
            glb_data.interfaceType = 0;
    }
    const bool cloudEdition = glb_data.manufacturerId() == 39;
    if (cloudEdition || glb_data.dbType() == 999) {
        if (cloudEdition && !glb_data.NL2fitCapable)
            MsgBox::information("Information", this, tr("Error!"),
                tr("Something wrong with the NAL-NL2 algorithm. Cannot use it."), false);
        for (QAction *action : { ui->actionSave, ui->actionOpen, ui->actionImport_client_data,
                 ui->actionImport_database_from_PWL, ui->actionBackup, ui->actionRestore,
                 ui->actionExport_client_data })
            action->setVisible(false);
        ui->menuDatabase_Backup->setEnabled(false);
        ui->menuDatabase_Backup->menuAction()->setVisible(false);
        ui->menuSelect_Language->setEnabled(false);
    }
    if (glb_data.dbType() == 999) {
        noahLaunchTimer.start(5);
        ui->btnClient->hide();
        ui->menuSelect_Language->setEnabled(true);
    }
    if (glb_data.dbType() == 555)
        platform::ClockTimer::singleShot(2000, this, [this] { UpdateDatabaseSlot(); });
}

// A data folder that cannot be written loses the settings and the records of
// the whole run, a database that cannot be read shows no client and one that
// cannot be written keeps no change: the user hears it at start, with the
// file and the reason. The program goes on without them. The start reads no
// more of the database than its first pages; the check of every page follows
// the show.
void MainWindow::reportDataFolderProblem()
{
    const QString folder = QDir::toNativeSeparators(glb_data.dataFolder());
    const QString folderProblem = glb_data.dataFolderProblem();
    const QString databaseProblem = glb_data.databaseProblem();
    const QString damage = DatabaseCheck::startReason();
    const QString readOnly = DatabaseCheck::writeReason();
    if (!folderProblem.isEmpty())
        MsgBox::warning("Data folder problem", this, glb_data.appTitle,
            tr("The data folder %1 cannot be made or written: %2.\n"
               "Settings and client records of this session cannot be kept.")
                .arg(folder, FailureReason::ofSystemText(folderProblem)),
            false);
    else if (!databaseProblem.isEmpty())
        MsgBox::warning("Data folder problem", this, glb_data.appTitle,
            tr("The database %1 cannot be opened: %2.\nClient records of this session cannot be "
               "kept.")
                .arg(folder + "KrtDb.db", databaseProblem),
            false);
    else if (!damage.isEmpty())
        tellUnreadableDatabase(damage);
    else if (!readOnly.isEmpty())
        MsgBox::warning("Database read-only", this, glb_data.appTitle,
            tr("The database %1 can be read but not written: %2.\nChanges to client records of "
               "this session cannot be kept.")
                .arg(folder + "KrtDb.db", readOnly),
            false);
}

void MainWindow::tellUnreadableDatabase(const QString &reason)
{
    if (unreadableDatabaseTold)
        return;
    unreadableDatabaseTold = true;
    MsgBox::warning("Database unreadable", this, glb_data.appTitle,
        tr("The database %1 cannot be read: %2.\nClient records cannot be shown or kept until it "
           "is restored from a backup.")
                .arg(QDir::toNativeSeparators(glb_data.dataFolder()) + "KrtDb.db", reason)
            + restoreMenuPath(),
        false);
}

// Once, after the first show, unless the start found the file damaged. The
// finding comes back through the event loop; the check ends with the window.
void MainWindow::checkEveryDatabasePage()
{
    if (pageCheck || unreadableDatabaseTold)
        return;
    pageCheck = std::make_unique<BackgroundPageCheck>();
    connect(
        pageCheck.get(), &BackgroundPageCheck::checked, pageCheck.get(),
        [this](const QString &reason) {
            if (!reason.isEmpty())
                tellUnreadableDatabase(reason);
        },
        Qt::QueuedConnection);
    pageCheck->start();
}

void MainWindow::prepareForRestore()
{
    pageCheck.reset();
    unreadableDatabaseTold = false;
}

// Where the restore is found in the menus, in the menus' own words, which at
// start are not yet in the chosen language; nothing in the NOAH mode, whose
// menus do not offer it.
QString MainWindow::restoreMenuPath() const
{
    if (glb_data.dbType() == 999)
        return QString();
    QStringList path;
    for (const char *title :
        { QT_TR_NOOP("&Tools"), QT_TR_NOOP("Database Backup"), QT_TR_NOOP("Restore") })
        path << tr(title).remove('&');
    return "\n" + tr("The restore is in the menu %1.").arg(path.join(" > "));
}

// The action's own handler stores the choice and tells the screens.
void MainWindow::openSelectInstrumentMenu()
{
    for (QAction *action : { ui->actionProxel_USB, ui->actionNoahLink, ui->actionHi_Pro_USB })
        action->setChecked(false);
    if (glb_data.manufacturerId() == 39)
        ui->actionProxel_USB->trigger();
    else
        ui->actionHi_Pro_USB->trigger();
}

void MainWindow::noahLaunchMessage(const QString &key, const QString &title, const QString &text)
{
    MsgBox::information(key, this, title, text, false);
}

void MainWindow::LaunchNoah()
{
    if (!noah)
        return;
    const int result = noah->connectToNoah();
    qCDebug(krtDebug) << "Noah launch result:" << result;
    switch (static_cast<unsigned>(result)) {
    case 0:
    case 52:
    case 54:
        setTitlePatientName(noah->getPatientName());
        noah->applyLaunchResult();
        break;
    case 2:
        noahLaunchMessage("NoahError", tr("Not connected to Noah!"),
            tr("Connecting to Noah failed! Restart fitting software and try again."));
        QApplication::quit();
        break;
    case 3:
        if (noah->setPatient() != 0) {
            close();
            break;
        }
        // What the launch left is applied just below.
        static_cast<void>(noah->handleLaunch());
        setTitlePatientName(noah->getPatientName());
        noah->applyLaunchResult();
        break;
    case 9:
        noahLaunchMessage("NoahError", tr("Noah is not alive!"),
            tr("Noah is not responding! Restart fitting software and try again."));
        QApplication::quit();
        break;
    case 50:
    case 51:
        noahLaunchMessage("NoahFailRetrieve", tr("Corrupted data!"),
            tr("Parsing the retrieved data from Noah failed!"));
        setTitlePatientName(noah->getPatientName());
        // An audiogram NOAH cannot give is logged; the screen keeps its own.
        static_cast<void>(noah->loadAudiogram(-1));
        break;
    case 53:
        noahLaunchMessage("NoahError", tr("Corrupted data!"),
            tr("Parsing the retrieved audiogram data from Noah failed!"));
        break;
    default:
        noahLaunchMessage("NoahError", tr("Unknown error with Noah!"),
            tr("Connecting to Noah failed! Restart fitting software and try again."));
        QApplication::quit();
        break;
    }
}

void MainWindow::UpdateDatabaseSlot()
{
    updateDatabase();
}

// Documents/company/title/, readable by the user only when made here.
QString MainWindow::backupFolder() const
{
    const QString folder = QDir(glb_data.documentsFolder())
                               .filePath(glb_data.companyName + "/" + glb_data.appTitle + "/");
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

// The backup is made first; only once it exists are the audiograms rewritten
// and the version marked, together or not at all. Every ending hides the
// progress display and tells the user.
void MainWindow::updateDatabase()
{
    if (DatabaseVersion::getDatabaseVersion() == DatabaseVersion::current)
        return;
    MsgBox::information("DatabaseUpdate", this, tr("Database update"),
        tr("We will update your current database now to be compatible with the new version. "
           "Database will be backed up automatically"),
        false);
    databaseProgressBar->setMaximum(5);
    databaseProgressBar->setValue(0);
    databaseProgressBar->show();
    databaseProgressBar->setValue(1);
    const QString backup = backupFolder() + "WQ Database backup "
        + QString::number(QDateTime::currentSecsSinceEpoch()) + " .db";
    const bool upgraded = DatabaseVersion::upgradeDatabase(backup);
    const bool backedUp = QFileInfo::exists(backup);
    ui->mainScreen->setCurrentIndex(PageBlank);
    databaseProgressBar->hide();
    if (!backedUp) {
        MsgBox::information("DatabaseUpdateUnSuccesfull", this, tr("Database update"),
            tr("Database update was not succesfull "), false);
        return;
    }
    MsgBox::information("DatabaseBackupSuccesfull", this, tr("Database backup"),
        tr("Patient Database successfully backed up at ") + backup, false);
    if (upgraded)
        MsgBox::information("DatabaseUpdateComplete", this, tr("Database update"),
            tr("Database update completed succesfully "), false);
    else
        MsgBox::warning("DatabaseUpdateUnSuccesfull", this, tr("Database update"),
            tr("The database could not be converted to the new version; it is unchanged and will "
               "be "
               "converted at the next start."),
            false);
}
