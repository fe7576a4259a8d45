// The client screen's save with its checks, its search and the deletion of a
// client with every stored row of that client.
#include "ui/patient/patientpersonalinfo.h"

#include "app/quilldata.h"
#include "database/clientstore.h"
#include "database/clienttablemodel.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/clientformfields.h"
#include "ui/widgets/msgbox.h"
#include "ui_patientpersonalinfo.h"

namespace
{

void enableButtonsBeforeDetect()
{
    if (glb_mainWindow)
        glb_mainWindow->enableMainButtonsBeforeDetect();
}

} // namespace

bool patientPersonalInfo::on_butSave_clicked()
{
    bool saved = false;
    if (!formComplete())
        warnIncompleteForm();
    // The loaded client is updated; after "New" (no current client) the form is
    // a new client, whatever row the list shows.
    else if (!glb_data.currentPatientID.isEmpty())
        saved = saveLoadedClient(glb_data.currentPatientID.toInt());
    else
        saved = saveNewClient();
    enableButtonsBeforeDetect();
    unsavedChanges = false;
    return saved;
}

bool patientPersonalInfo::formComplete() const
{
    return !ui->txtFirstName->text().isEmpty() && !ui->txtLastName->text().isEmpty()
        && (!glb_data.forcePatientID || !ui->txtSocialNumber->text().isEmpty());
}

void patientPersonalInfo::warnIncompleteForm()
{
    const QString text = glb_data.forcePatientID
        ? tr("You must enter the required fields: First Name, Last Name, and Patient ID.")
        : tr("You must enter the required fields: First Name and Last Name.");
    MsgBox::warning("Patient no entered", glb_mainWindow, tr("Enter Patient Data"), text, false);
}

bool patientPersonalInfo::saveLoadedClient(int clientId)
{
    if (patientIdExistsElsewhere(clientId)) {
        MsgBox::information("Patient ID Number Duplicate", glb_mainWindow,
            tr("Patient ID Number Exists"),
            tr("Another patient record with the same Patient ID Number exists. There can't be two "
               "records with the same Patient ID."),
            false);
        return false;
    }
    // A name clash has its own message: the Patient ID one would name the wrong
    // field.
    if (nameExistsElsewhere(clientId)) {
        MsgBox::information("Patient Name Duplicate", glb_mainWindow, tr("Patient Name Exists"),
            tr("Another patient record with the same first and last name exists. There can't be "
               "two records with the same name."),
            false);
        return false;
    }
    return shorteningAccepted() && updateClient();
}

// A stored text longer than its field shows whole and is kept whole; once the
// user edits it, the field's limit holds, and the save asks before it cuts.
bool patientPersonalInfo::shorteningAccepted()
{
    const QStringList shortened = fields->shortenedFields();
    if (shortened.isEmpty())
        return true;
    const int answer
        = MsgBox::question("Patient text shortened", glb_mainWindow, tr("Shorten Patient Data?"),
            tr("These fields are longer than the form keeps, and saving shortens them:\n\n%1\n\nDo "
               "you want to save them shortened?")
                .arg(shortened.join('\n')),
            false, true, MsgBox::tr("Yes"), MsgBox::tr("No"), true);
    return answer == MsgBox::Yes;
}

bool patientPersonalInfo::saveNewClient()
{
    if (patientIdExists()) {
        MsgBox::information("Patient ID Number Duplicate", glb_mainWindow,
            tr("Patient ID Number Exists"),
            tr("Another patient record with the same Patient ID Number exists. Use a different "
               "Patient ID or use the search option to find the other patient record and update "
               "it."),
            false);
        return false;
    }
    if (nameExists()) {
        const int answer = MsgBox::question("Question", glb_mainWindow, tr("Patient Name Exists"),
            tr("This first and last name already exists in another patient record (may be a "
               "different person). Do "
               "you want to create this new patient record anyhow?"),
            false, true, MsgBox::tr("Yes"), MsgBox::tr("No"));
        if (answer != MsgBox::Yes)
            return false;
    }
    const QModelIndex index = insertClient();
    if (index.isValid())
        showClientRow(index);
    return index.isValid();
}

// The Patient ID compares literally, letters in any case; an empty one is never
// a duplicate.
bool patientPersonalInfo::patientIdExists() const
{
    return patientIdExistsElsewhere(0);
}

bool patientPersonalInfo::patientIdExistsElsewhere(int clientId) const
{
    return ClientStore().patientIdTaken(ui->txtSocialNumber->text().trimmed(), clientId);
}

// Names compare without regard to the case of any letter, also beyond ASCII.
bool patientPersonalInfo::nameExists() const
{
    return nameExistsElsewhere(0);
}

bool patientPersonalInfo::nameExistsElsewhere(int clientId) const
{
    return ClientStore().nameTaken(ui->txtFirstName->text(), ui->txtLastName->text(), clientId);
}

QVariantMap patientPersonalInfo::formValues()
{
    return fields->values();
}

// A failed write is reported with the store's reason and leaves the form as it
// is, so nothing typed is lost and no other client becomes current.
bool patientPersonalInfo::clientWritten(bool written, const ClientStore &store)
{
    if (written)
        return true;
    MsgBox::warning("Patient not stored", glb_mainWindow, tr("Patient record not saved"),
        tr("The patient record could not be stored in the database.") + "\n\n" + store.lastError(),
        false);
    return false;
}

QModelIndex patientPersonalInfo::insertClient()
{
    ClientStore store;
    if (!clientWritten(store.insert(formValues()), store))
        return QModelIndex();
    model->select();
    ui->tableView->update();
    on_butCancel_clicked();
    const int row = rowOfClient(maxClientId().toInt());
    const QModelIndex index = row < 0 ? QModelIndex() : ui->tableView->model()->index(row, 0);
    if (index.isValid())
        on_tableView_clicked(index);
    return index;
}

bool patientPersonalInfo::updateClient()
{
    const int clientId = glb_data.currentPatientID.toInt();
    ClientStore store;
    if (!clientWritten(store.update(clientId, formValues()), store))
        return false;
    model->select();
    on_butCancel_clicked();
    const int row = rowOfClient(clientId);
    if (row < 0)
        return true;
    const QModelIndex index = ui->tableView->model()->index(row, 0);
    on_tableView_clicked(index);
    showClientRow(index);
    return true;
}

// The form goes back to the stored values of the client it holds, whatever row
// the list shows; a search that hides that client is cleared first. A form of
// no client (after "New") is emptied.
void patientPersonalInfo::reloadLoadedClient()
{
    if (glb_data.currentPatientID.isEmpty()) {
        on_tableView_clicked(QModelIndex());
        return;
    }
    const int clientId = glb_data.currentPatientID.toInt();
    if (rowOfClient(clientId) < 0) {
        ui->txtSearchIdNumber->clear();
        ui->txtSearchFirstName->clear();
        ui->txtSearchLastName->clear();
        load_bySearch();
    }
    const int row = rowOfClient(clientId);
    const QModelIndex index = ui->tableView->model()->index(row, 0);
    on_tableView_clicked(index);
    showClientRow(index);
}

// The current index stays in the hidden Id column, which the list never
// scrolls to: the client's name is scrolled into sight, once the list has laid
// out the rows that the look-up fetched (before, it scrolls no further than
// its earlier rows).
void patientPersonalInfo::showClientRow(const QModelIndex &index)
{
    ui->tableView->setCurrentIndex(index);
    ui->tableView->doItemsLayout();
    ui->tableView->scrollTo(index.siblingAtColumn(model->fieldIndex("LastName")));
}

// The list holds the rows fetched so far; the rest are fetched as far as the
// client, so a client after the first fetch is found as well.
int patientPersonalInfo::rowOfClient(int clientId) const
{
    const int idColumn = model->fieldIndex("Id");
    for (int row = 0;; ++row) {
        if (row == model->rowCount()) {
            if (!model->canFetchMore())
                return -1;
            model->fetchMore();
            if (row == model->rowCount())
                return -1;
        }
        if (model->index(row, idColumn).data().toInt() == clientId)
            return row;
    }
}

QString patientPersonalInfo::maxClientId() const
{
    return ClientStore().highestId();
}

int patientPersonalInfo::Insert_Gender() const
{
    return ui->txtGender->currentData(Qt::UserRole).toInt();
}

void patientPersonalInfo::load_bySearch()
{
    model->setSearch(ui->txtSearchIdNumber->text().trimmed(),
        ui->txtSearchFirstName->text().trimmed(), ui->txtSearchLastName->text().trimmed());
    ui->tableView->update();
}

void patientPersonalInfo::on_butDelete_clicked()
{
    if (glb_data.currentPatientID.isEmpty())
        return;
    const QString text = ui->txtSocialNumber->text().isEmpty()
        ? tr("Are you sure you want to delete patient %1 %2 ?")
              .arg(ui->txtFirstName->text(), ui->txtLastName->text())
        : tr("Are you sure you want to delete patient %1 %2 (%3)?")
              .arg(ui->txtFirstName->text(), ui->txtLastName->text(), ui->txtSocialNumber->text());
    // No is the default button, so that Return alone deletes nothing.
    const int answer
        = MsgBox::question("Patient Deleting", glb_mainWindow, tr("Permanently Delete Patient?"),
            text, false, true, MsgBox::tr("Yes"), MsgBox::tr("No"), true);
    if (answer != MsgBox::Yes)
        return;
    Delete_patient_every_Where(glb_data.currentPatientID.toInt());
    if (glb_mainWindow)
        glb_mainWindow->setTitlePatientName(QString());
    glb_data.currentPatientID.clear();
    if (glb_data.manufacturerId() != 39)
        setEditingEnabled(false);
    if (glb_mainWindow)
        glb_mainWindow->disableMainMenuButtonsBeforeDetect();
}

// A failed deletion leaves every row of the client in place.
void patientPersonalInfo::Delete_patient_every_Where(int clientID)
{
    ClientStore store;
    if (!store.remove(clientID))
        MsgBox::warning("Patient not deleted", glb_mainWindow, tr("Patient record not deleted"),
            tr("The patient record could not be deleted from the database.") + "\n\n"
                + store.lastError(),
            false);
    // The audiogram edits of a deleted client go with the client.
    else if (glb_mainWindow)
        glb_mainWindow->setAudiogramChanged(false);
    model->select();
    ui->tableView->update();
    on_butCancel_clicked();
}
