#include "ui/mainwindow/databaseactions.h"

#include <QDir>
#include <QStackedWidget>

#include "app/log.h"
#include "app/quilldata.h"
#include "database/clientexport.h"
#include "database/databasebackup.h"
#include "database/databasefunctions.h"
#include "database/pwlimport.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/widgets/filechooser.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/progressbar.h"

namespace
{

const char *const databaseFilter
    = QT_TRANSLATE_NOOP("MainWindow", "Database Files (*.db *.DB *.dbf)");

} // namespace

DatabaseActions::DatabaseActions(MainWindow &window, QStackedWidget &pages)
    : window(window)
    , pages(pages)
{
}

bool DatabaseActions::ask(
    const QString &key, const QString &title, const QString &text, bool noByDefault)
{
    return MsgBox::question(key, &window, title, text, false, true, MsgBox::tr("Yes"),
               MsgBox::tr("No"), noByDefault)
        == MsgBox::Yes;
}

void DatabaseActions::noFileForImport()
{
    MsgBox::information(
        "Import failure", &window, tr("Import failed"), tr("No file selected for import."), false);
    pages.setCurrentIndex(PageClient);
}

// The page, the title and the client form without a client; the navigation
// keeps the page it knew. The form is emptied too, or it would go on showing
// the closed client's details as if they were open.
void DatabaseActions::showDatabaseReplaced()
{
    pages.setCurrentIndex(PageBlank);
    window.setTitlePatientName(QString());
    if (window.patientScreen())
        window.patientScreen()->closeClient();
}

void DatabaseActions::backup()
{
    glb_data.currentPatientID.clear();
    // Proposed in the user's own data folder, not in the working folder: that
    // is the program folder, which an installed program may not write to. The
    // client files are proposed there as well.
    const QString target = FileChooser::saveFile(&window, tr("Select Database"),
        window.backupFolder() + "Fit-backup.db", tr(databaseFilter));
    if (target.isEmpty()) {
        MsgBox::information("No Backup file", &window, tr("Error: Backup was unsuccessful"),
            tr("No file selected for backup"), false);
        return;
    }
    // The backup tells its own failure.
    const bool copied
        = DatabaseBackup::backupDatabaseFile(glb_data.dataFolder() + "KrtDb.db", target);
    showDatabaseReplaced();
    if (copied)
        tellDone("Backup done", tr("Backup"),
            tr("The database was backed up to %1.").arg(QDir::toNativeSeparators(target)));
    else
        window.replaceStatusTip(tr("Backup failed"));
}

void DatabaseActions::tellDone(
    const QString &key, const QString &title, const QString &text, const QString &detail)
{
    window.replaceStatusTip(text);
    MsgBox::information(
        key, &window, title, detail.isEmpty() ? text : text + "\n\n" + detail, false);
}

// A file that is no database of this program, or a restore that cannot
// complete, leaves the database as it was; the restore tells why. A damaged
// database is not restored into but kept aside, and the user told where.
void DatabaseActions::restore()
{
    if (!ask("Database Overwrite", tr("Database Restore..."),
            tr("THIS ACTION WILL OVERWRITE YOUR CURRENT DATABASE!\n\nIf you don't want to lose the "
               "current data, you should back up your current database first.Are you sure you want "
               "to import a database now?"),
            true))
        return;
    if (!glb_data.currentPatientID.isEmpty()) {
        if (!ask("Import session", tr("Warning..."),
                tr("You are in the middle of a session...you will lose the current unsaved "
                   "data!\n\nContinue import?"),
                true))
            return;
        glb_data.currentPatientID.clear();
    }
    const QString source = FileChooser::openFile(&window, tr("Restore Database"), QString(),
        tr("Database Files backups (*.db *.DB *.back)"));
    Log("dblog.log", 4) << source;
    if (source.isEmpty()) {
        MsgBox::information("Unsuccesful restore", &window, tr("Error: Restore was unsuccessful"),
            tr("No file selected for restore"), false);
        return;
    }
    Log("dblog.log", 4) << source;
    window.prepareForRestore();
    const RestoreOutcome outcome = DatabaseBackup::importDatabase(source);
    // A damaged database that a copy of the backup replaced is said to be kept.
    if (!outcome.problem.isEmpty())
        MsgBox::information("Cannot restore Backup file", &window, tr("Restore"),
            outcome.problem + "\n\n"
                + (outcome.note.isEmpty() ? tr("Nothing was restored.") : outcome.note),
            false);
    showDatabaseReplaced();
    window.updateDatabase();
    if (outcome.problem.isEmpty())
        tellDone("Restore done", tr("Restore"),
            tr("The database was restored from %1.").arg(QDir::toNativeSeparators(source)),
            outcome.note);
    else
        window.replaceStatusTip(tr("Restore failed"));
}

void DatabaseActions::importClient()
{
    const QString source = FileChooser::openFile(
        &window, tr("Import client data"), window.backupFolder() + "Client.db", tr(databaseFilter));
    if (source.isEmpty()) {
        noFileForImport();
        return;
    }
    // A file that cannot be imported is told with its reason, not passed over.
    // The import tells its own end.
    const QString problem = ClientExport::importClientData(source);
    if (problem.isEmpty())
        window.clearStatusNote();
    else
        window.replaceStatusTip(tr("Import failed"));
    if (!problem.isEmpty())
        MsgBox::information("Cannot import client", &window, tr("Import client data"),
            problem + "\n\n" + tr("Nothing was changed."), false);
}

void DatabaseActions::exportClient()
{
    const int client = glb_data.currentPatientID.toInt();
    if (client == 0) {
        MsgBox::information("Client Selection", &window, tr("Error: You didn't select a client"),
            tr("Please select client first"), false);
        pages.setCurrentIndex(PageClient);
        return;
    }
    // The export replaces no file, so the dialog does not offer to: a name in
    // use is told with the export's reason.
    const QString target = FileChooser::newFile(
        &window, tr("Export client data"), window.backupFolder() + "Client.db", tr(databaseFilter));
    if (target.isEmpty())
        return;
    // An export that cannot be written is told with its reason, so no one takes
    // it for made.
    const QString problem = ClientExport::exportClientData(client, target);
    const QString file = QDir::toNativeSeparators(target);
    if (problem.isEmpty()) {
        tellDone("Export done", tr("Export client data"),
            tr("The client's data was exported to %1.").arg(file));
        return;
    }
    window.replaceStatusTip(tr("Export failed"));
    MsgBox::information("Cannot export client", &window, tr("Export client data"),
        tr("The client file %1 cannot be written.").arg(file) + "\n\n" + problem, false);
}

void DatabaseActions::importPwlDatabase()
{
    if (!ask("Merging Data", tr("PWL Database Import..."),
            tr("THIS ACTION WILL MERGE DATA INTO YOUR CURRENT DATABASE!\n\nFor safety, you should "
               "back up your current database first.\n\nAre you sure you want to import a database "
               "now?"),
            true))
        return;
    const QString source = FileChooser::openFile(&window, tr("Import Database from PWL"),
        window.backupFolder() + "*.mdb", tr("Database Files (*.mdb)"));
    if (source.isEmpty()) {
        noFileForImport();
        return;
    }
    // The import writes in transactions of its own and tells what it could not store.
    static_cast<void>(DatabaseFunctions().ensureTables());
    ProgressBar progress(tr("Importing from PWL database..."), nullptr, 0, 15);
    PwlImport import;
    const QString problem = import.importPWLdatabase(&progress, source);
    const QString file = QDir::toNativeSeparators(source);
    if (!problem.isEmpty()) {
        const QString text = import.clientsStored == 0
            ? tr("Unable to import the database: %1").arg(file) + "\n" + problem
            : tr("Only %1 of the %2 clients of %3 could be imported; nothing of the others was "
                 "stored.")
                  .arg(import.clientsStored)
                  .arg(import.clientsFound)
                  .arg(file);
        MsgBox::information("PWL import failure", &window, tr("Import failed"), text, false);
        return;
    }
    if (import.clientsFound == 0) {
        MsgBox::information("PWL import empty", &window, tr("Note"),
            tr("The database %1 holds no clients: nothing was imported.").arg(file), false);
        return;
    }
    MsgBox::information("Client mismatch info", &window, tr("Note"),
        tr("Client information and their audiograms have been imported. Fitting sessions are not "
           "compatible between databases. When you detect the client's instruments you will have "
           "the results of the last fitting session."),
        true);
}
