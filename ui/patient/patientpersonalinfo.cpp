/*
 * Runs the client page: a list of stored clients, a search and a form for one client's details. A
 * click on a row makes that client current in glb_data.currentPatientID and fills the form through
 * ClientFormFields; an empty ID stands for a new client. Leaving the page asks about unsaved form
 * changes and then loads the client's audiogram and session, once for each choice of client.
 * recordLoaded tells edits by the user from values the code writes, and unsavedChanges records the
 * former. With manufacturerId() 39 the page shows little more than the gender.
 */
#include "ui/patient/patientpersonalinfo.h"

#include <QHeaderView>
#include <QSettings>
#include <QTimer>

#include "app/debuglog.h"
#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "database/audiogramstore.h"
#include "database/clientstore.h"
#include "database/clienttablemodel.h"
#include "database/sessionindex.h"
#include "database/sessionloader.h"
#include "instrument/genericamp.h"
#include "ui/audiogram/audiogram.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/clientformfields.h"
#include "ui/patient/sessionloadscreens.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/progressbar.h"
#include "ui/widgets/runtimeform.h"
#include "ui_patientpersonalinfo.h"

// Set once hideEvent() has loaded the current client's data and cleared by a click on a row, so
// going back and forth between pages does not load again over work in the slots. It is static and
// thus shared by all instances of the page.
bool patientPersonalInfo::clientDataLoaded = false;

namespace
{

// Header labels of the client table, by field.
const char *const headerLabels[][2] = {
    { "Id", QT_TRANSLATE_NOOP("patientPersonalInfo", "Patient_Number") },
    { "FirstName", QT_TRANSLATE_NOOP("patientPersonalInfo", "First Name") },
    { "LastName", QT_TRANSLATE_NOOP("patientPersonalInfo", "Last Name") },
    { "Address", QT_TRANSLATE_NOOP("patientPersonalInfo", "Address") },
    { "Town", QT_TRANSLATE_NOOP("patientPersonalInfo", "Town") },
    { "MobNumber", QT_TRANSLATE_NOOP("patientPersonalInfo", "Mobile Number") },
    { "PhoneNumber", QT_TRANSLATE_NOOP("patientPersonalInfo", "Phone Number") },
    { "Email", QT_TRANSLATE_NOOP("patientPersonalInfo", "Email") },
    { "Birthday", QT_TRANSLATE_NOOP("patientPersonalInfo", "Birthday") },
    { "SocialNumber", QT_TRANSLATE_NOOP("patientPersonalInfo", "Patient ID") },
    { "Notes", QT_TRANSLATE_NOOP("patientPersonalInfo", "Notes") },
    { "Gender", QT_TRANSLATE_NOOP("patientPersonalInfo", "Gender") },
};

// These columns are hidden in the view but stay in the model, where fieldText() and storedFields()
// still read them. A name the model does not have is skipped.
const char *const hiddenColumns[] = { "Id", "Address", "Town", "State", "ZipCode", "Email",
    "Gender", "MobNumber", "PhoneNumber", "BirthDay", "SocialNumber", "Notes" };

QString suggestedPatientId(const QString &highestId)
{
    // A highest ID of "41" suggests "42". An empty or non-numeric one counts as 0 and suggests
    // "1".
    return QString::number(highestId.toInt() + 1);
}

} // namespace

patientPersonalInfo::patientPersonalInfo(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_patientPersonalInfo())
{
    // The form comes first because every later step works through the ui pointers that it sets.
    loadForm("personalinfo.ui");
    // Built while the edits still have the lengths the form gave them, since ClientFormFields
    // takes its typing limits from them. The names are the database columns that show() and
    // values() use as keys.
    fields = std::make_unique<ClientFormFields>(
        QVector<ClientFormFields::Line> { { "FirstName", ui->txtFirstName, ui->labelFirstName },
            { "LastName", ui->txtLastName, ui->labelLastName },
            { "Address", ui->txtAddress, ui->labelAddress }, { "Town", ui->txtTown, ui->labelTown },
            { "MobNumber", ui->txtmobile, ui->labelMobileNumber },
            { "PhoneNumber", ui->txtPhone, ui->labelPhoneNumber },
            { "Email", ui->txtEmail, ui->labelEmail },
            { "SocialNumber", ui->txtSocialNumber, ui->labelSocialNumber },
            { "ZipCode", ui->txtZipCode, ui->labelZip }, { "State", ui->txtState, ui->labelState },
            { "BirthDay", ui->txtBirthday, ui->labelBirthday } },
        ui->txtNotes, ui->txtGender);
    applyStyleSheet(this, "personalinfo.css");
    glb_data.currentPatientID.clear();
    ui->tableView->setGridStyle(Qt::DotLine);
    ui->tableView->setShowGrid(false);
    ui->tableView->setSortingEnabled(true);
    setGenderCodes();
    // The form stays locked and hidden until a click on a row or on the cancel button opens it for
    // a stored or a new client.
    if (glb_data.manufacturerId() != 39)
        setEditingEnabled(false);
    ui->labelRecord->hide();
    ui->lblRecordNumber->hide();
    ui->lblIdNumber->hide();
    ui->txtSearchIdNumber->hide();
    ui->txtSocialNumber->setText(suggestedPatientId(maxClientId()));
    model = new ClientTableModel();
    model->select();
    hasAudiogram = false;
    qCDebug(krtDebug) << "Manufacturer Id:" << glb_data.manufacturerId();
    // Here the list is hidden and no client can be clicked, so the main buttons are enabled at
    // once instead of through the list's clicked signal.
    if (glb_data.manufacturerId() == 39) {
        showGenderOnly();
        if (glb_mainWindow)
            glb_mainWindow->enableMainButtonsBeforeDetect();
    }
    setupClientTable(model);
    ui->tableView->setSortingEnabled(true);
    ui->tableView->sortByColumn(model->fieldIndex("LastName"), Qt::AscendingOrder);
    if (glb_mainWindow) {
        connect(ui->tableView, &QTableView::clicked, glb_mainWindow,
            &MainWindow::enableMainButtonsBeforeDetect);
        glb_mainWindow->highLightButton(1);
    }
    // Cleared at the end, so that gender changes made while the form was set up do not count as
    // the user's edits.
    recordLoaded = false;
    unsavedChanges = false;
}

patientPersonalInfo::~patientPersonalInfo()
{
    // The model has no parent and a view does not own its model, so it is deleted by hand.
    delete model;
    delete ui;
}

void patientPersonalInfo::loadForm(const QString &fileName)
{
    if (!bindLoadedForm(fileName))
        ui->setupUi(this);
}

// A form file takes the place of the built-in form when it holds every widget
// the screen works with, under the built-in form's object names.
bool patientPersonalInfo::bindLoadedForm(const QString &fileName)
{
    RuntimeForm form(this, fileName);
    // Without a loaded form file no pointer is bound, and loadForm() builds the built-in form
    // instead.
    if (!form.isLoaded())
        return false;
    // Each line points a member of ui at the form's widget of that name. A widget added to the
    // built-in form and used by this class needs a line here too, or its pointer stays unset when
    // a form file is in use; retranslateUi() works through the same pointers.
    form.bind(ui->tableView, "tableView");
    form.bind(ui->textBoxes, "textBoxes");
    form.bind(ui->groupBoxSearch, "groupBoxSearch");
    form.bind(ui->butSave, "butSave");
    form.bind(ui->butDelete, "butDelete");
    form.bind(ui->butCancel, "butCancel");
    form.bind(ui->txtFirstName, "txtFirstName");
    form.bind(ui->txtLastName, "txtLastName");
    form.bind(ui->txtBirthday, "txtBirthday");
    form.bind(ui->txtEmail, "txtEmail");
    form.bind(ui->txtAddress, "txtAddress");
    form.bind(ui->txtTown, "txtTown");
    form.bind(ui->txtState, "txtState");
    form.bind(ui->txtZipCode, "txtZipCode");
    form.bind(ui->txtPhone, "txtPhone");
    form.bind(ui->txtmobile, "txtmobile");
    form.bind(ui->txtSocialNumber, "txtSocialNumber");
    form.bind(ui->txtGender, "txtGender");
    form.bind(ui->txtNotes, "txtNotes");
    form.bind(ui->txtSearchIdNumber, "txtSearchIdNumber");
    form.bind(ui->txtSearchFirstName, "txtSearchFirstName");
    form.bind(ui->txtSearchLastName, "txtSearchLastName");
    form.bind(ui->labelRecord, "labelRecord");
    form.bind(ui->lblRecordNumber, "lblRecordNumber");
    form.bind(ui->lblIdNumber, "lblIdNumber");
    form.bind(ui->lblSearch, "lblSearch");
    form.bind(ui->lblFirstName, "lblFirstName");
    form.bind(ui->labelClientsUnreadable, "labelClientsUnreadable");
    form.bind(ui->lblLastName, "lblLastName");
    form.bind(ui->labelAddress, "labelAddress");
    form.bind(ui->labelBirthday, "labelBirthday");
    form.bind(ui->labelEmail, "labelEmail");
    form.bind(ui->labelFirstName, "labelFirstName");
    form.bind(ui->labelLastName, "labelLastName");
    form.bind(ui->labelMobileNumber, "labelMobileNumber");
    form.bind(ui->labelNotes, "labelNotes");
    form.bind(ui->labelPhoneNumber, "labelPhoneNumber");
    form.bind(ui->labelSocialNumber, "labelSocialNumber");
    form.bind(ui->labelState, "labelState");
    form.bind(ui->labelTown, "labelTown");
    form.bind(ui->labelZip, "labelZip");
    form.bind(ui->labelGender, "labelGender");
    // A false result makes loadForm() call setupUi(), which sets the pointers again to the
    // built-in form's widgets.
    return form.finish();
}

void patientPersonalInfo::setGenderCodes()
{
    // The first entry carries code 1 and the second code 2. ClientFormFields saves these codes and
    // shows a stored "1" as the first entry, so the order of the entries and the codes must stay
    // matched.
    ui->txtGender->setItemData(0, 1, Qt::UserRole);
    ui->txtGender->setItemData(1, 2, Qt::UserRole);
}

void patientPersonalInfo::setEditingEnabled(bool enabled)
{
    ui->butDelete->setEnabled(enabled);
    ui->butSave->setEnabled(enabled);
    ui->textBoxes->setEnabled(enabled);
    ui->textBoxes->setVisible(enabled);
}

void patientPersonalInfo::showGenderOnly()
{
    // The list leaves out textBoxes, labelGender and txtGender, which remain to show the gender. A
    // widget added to the form stays visible in this mode unless it is added here.
    for (QWidget *widget : std::initializer_list<QWidget *> { ui->groupBoxSearch, ui->butCancel,
             ui->butDelete, ui->butSave, ui->tableView, ui->txtSocialNumber, ui->txtFirstName,
             ui->txtLastName, ui->txtBirthday, ui->txtNotes, ui->txtAddress, ui->txtTown,
             ui->txtState, ui->txtZipCode, ui->txtmobile, ui->txtPhone, ui->txtEmail,
             ui->labelAddress, ui->labelBirthday, ui->labelEmail, ui->labelFirstName,
             ui->labelLastName, ui->labelMobileNumber, ui->labelNotes, ui->labelPhoneNumber,
             ui->labelRecord, ui->labelSocialNumber, ui->labelState, ui->labelTown, ui->labelZip,
             ui->lblRecordNumber, ui->lblFirstName, ui->lblLastName, ui->lblSearch })
        widget->hide();
    ui->txtGender->setCurrentIndex(1);
    ui->textBoxes->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->txtGender->setFixedSize(200, 30);
    ui->labelGender->setFixedWidth(100);
}

void patientPersonalInfo::setupClientTable(ClientTableModel *tableModel)
{
    // This setup runs again on each active showing of the page, on a refresh and on a language
    // change, so it must bear repeating. The labels in the table are only marked for translation;
    // tr() below looks them up in the language of the moment.
    for (const auto &label : headerLabels) {
        const int column = tableModel->fieldIndex(label[0]);
        if (column >= 0)
            tableModel->setHeaderData(column, Qt::Horizontal, tr(label[1]));
    }
    // The model is set before columns are hidden, because the view has no columns to hide until it
    // has a model.
    ui->tableView->setModel(tableModel);
    for (const char *field : hiddenColumns) {
        const int column = tableModel->fieldIndex(field);
        if (column >= 0)
            ui->tableView->hideColumn(column);
    }
    ui->tableView->resizeColumnsToContents();
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableView->horizontalHeader()->resizeSection(1, 100);
    ui->tableView->horizontalHeader()->resizeSection(2, 100);
    // The shown columns share the list's width, at every size of the page: sized
    // to their contents, they left the list half empty and its header cut.
    ui->tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Decided again on each setup, so that a later showing of the page does not bring back the
    // list that showGenderOnly() hid.
    ui->tableView->setVisible(glb_data.manufacturerId() != 39);
    ui->tableView->update();
    showWhetherListReads(*tableModel);
}

// An empty list says why when the database cannot be read, and where the
// restore is.
void patientPersonalInfo::showWhetherListReads(const ClientTableModel &tableModel)
{
    // With manufacturerId() 39 there is no list on the page, so the notice about an unreadable one
    // is left out as well.
    const bool unreadable = tableModel.isUnreadable() && glb_data.manufacturerId() != 39;
    ui->labelClientsUnreadable->setVisible(unreadable);
    if (unreadable)
        ui->labelClientsUnreadable->setText(
            tr("The client records cannot be shown: the database cannot be read.")
            + (glb_mainWindow ? glb_mainWindow->restoreMenuPath() : QString()));
}

QString patientPersonalInfo::fieldText(int row, const QString &field) const
{
    // The row is a row of the list as shown, so the cell is read from the view's own model, while
    // the column number comes from model. Both must therefore have the same order of columns.
    const QAbstractItemModel *shown = ui->tableView->model();
    return shown->index(row, model->fieldIndex(field)).data().toString();
}

QVariantMap patientPersonalInfo::storedFields(int row) const
{
    // No row is no stored client: the form is a new one.
    if (row < 0)
        return {};
    const QAbstractItemModel *shown = ui->tableView->model();
    QVariantMap stored;
    // The values are stored as the model gives them, not turned into text, so that a NULL can be
    // written back as NULL by ClientFormFields::values().
    for (const QString &column : fields->columns())
        stored.insert(column, shown->index(row, model->fieldIndex(column)).data());
    return stored;
}

void patientPersonalInfo::on_tableView_clicked(const QModelIndex &index)
{
    // A click on another client first settles the open client's audiogram. If that is refused, the
    // list goes back to the open client's row, provided the list still shows it, and nothing else
    // changes. A click on the open client asks nothing and fills the form again.
    if (fieldText(index.row(), "Id") != glb_data.currentPatientID && !audiogramSettled()) {
        const int row = rowOfClient(glb_data.currentPatientID.toInt());
        if (row >= 0)
            showClientRow(ui->tableView->model()->index(row, 0));
        return;
    }
    // Off while the form is filled: writing the gender and the notes fires the same slots as an
    // edit by the user and would mark the new record as changed.
    recordLoaded = false;
    unsavedChanges = false;
    ui->butDelete->setEnabled(true);
    ui->butSave->setEnabled(true);
    ui->textBoxes->setEnabled(true);
    ui->textBoxes->show();
    const int row = index.row();
    glb_data.currentPatientID = fieldText(row, "Id");
    fields->show(storedFields(row));
    if (glb_mainWindow)
        glb_mainWindow->setTitlePatientName(
            ui->txtFirstName->text() + " " + ui->txtLastName->text());
    // The slots hold data loaded for the client chosen before. They go back to simulation, and
    // clearing the marker lets the next hideEvent() load the data of the client just clicked.
    if (clientDataLoaded) {
        if (glb_mainWindow && glb_mainWindow->instrumentScreen())
            glb_mainWindow->instrumentScreen()->clickSimulate();
        clientDataLoaded = false;
        glb_data.audiogramNotStored = true;
        glb_data.skipOverwriteQuestion = true;
    }
    recordLoaded = true;
}

void patientPersonalInfo::on_butCancel_clicked()
{
    // A refusal to settle the audiogram leaves the open client, the form and the title as they
    // are. The check must come before the ID is cleared, since without an ID audiogramSettled()
    // asks nothing.
    if (!audiogramSettled())
        return;
    if (glb_mainWindow)
        glb_mainWindow->disableMainMenuButtonsBeforeDetect();
    emptyFields();
    if (glb_mainWindow)
        glb_mainWindow->setTitlePatientName(QString());
    glb_data.currentPatientID.clear();
    // Set after emptyFields(), which clears this field along with the others.
    ui->txtSocialNumber->setText(suggestedPatientId(maxClientId()));
    ui->butSave->setEnabled(true);
    ui->textBoxes->setEnabled(true);
    ui->textBoxes->show();
    if (glb_mainWindow && glb_mainWindow->audiogramScreen())
        glb_mainWindow->audiogramScreen()->newAudiogram();
    hasAudiogram = false;
}

// The audiogram screen holds the open client's audiogram until another client
// or a new one takes it: edits not saved yet are asked about first.
bool patientPersonalInfo::audiogramSettled() const
{
    Audiogram *audiogram = glb_mainWindow ? glb_mainWindow->audiogramScreen() : nullptr;
    // True means the caller may go on. The question can come up only with a client open; without
    // an audiogram screen or a current ID there is nothing to settle.
    return !audiogram || glb_data.currentPatientID.isEmpty() || audiogram->settleUnsavedChanges();
}

void patientPersonalInfo::closeClient()
{
    // The fields are emptied before the flags are reset, because emptying the gender and the notes
    // can itself mark the record as changed.
    emptyFields();
    recordLoaded = false;
    unsavedChanges = false;
}

void patientPersonalInfo::emptyFields()
{
    fields->clear();
    ui->tableView->clearSelection();
    // The current row is cleared besides the selection, so that no row of the earlier client stays
    // current in the list.
    ui->tableView->setCurrentIndex(QModelIndex());
    // Clearing a search box that holds text fires its textChanged slot, which runs
    // load_bySearch().
    ui->txtSearchFirstName->clear();
    ui->txtSearchLastName->clear();
}

bool patientPersonalInfo::mainWindowActive() const
{
    // Minimizing or restoring the window also sends show and hide events to the page. This test
    // keeps them from asking questions or loading data as if the user had changed pages.
    return glb_mainWindow && !glb_mainWindow->windowMinimized && glb_mainWindow->isActiveWindow();
}

// Nothing in the program writes this value; any text in it turns the question
// about unsaved work off.
bool patientPersonalInfo::unsavedDataCheckSwitchedOff() const
{
    QSettings native(
        QSettings::NativeFormat, QSettings::UserScope, glb_data.companyName, glb_data.appTitle);
    // Reads the settings from storage again, so a value put there while the program runs takes
    // effect.
    native.sync();
    return !native.value("checkForUnsavedData").toString().isEmpty();
}

void patientPersonalInfo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!mainWindowActive())
        return;
    if (!unsavedDataCheckSwitchedOff())
        glb_mainWindow->confirmLeavePage(tr("Patient Page", "Patient's Personal Information Page"));
    setupClientTable(model);
    glb_mainWindow->setOpenActionText(1);
    glb_mainWindow->setSaveActionText(1);
}

void patientPersonalInfo::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!mainWindowActive())
        return;
    // The page is already being hidden when the question appears, so cancelling cannot stop the
    // change. It queues a return to this page instead, which runs once the present switch is done.
    // No brings back the stored values.
    if (unsavedChanges) {
        const int answer = MsgBox::questionYesNoCancel("Patient changes", glb_mainWindow,
            tr("Patient has changed"), tr("Do you want to save the changes to patient?"), false,
            MsgBox::tr("Yes"), MsgBox::tr("No"), MsgBox::tr("Cancel"));
        if (answer == MsgBox::Yes)
            on_butSave_clicked();
        else if (answer == MsgBox::No)
            reloadLoadedClient();
        else
            QTimer::singleShot(0, glb_mainWindow, &MainWindow::when_butDemographicInfo_clicked);
    }
    // The marker is set only after a load, so if a simulated instrument blocked it, the next time
    // the page is left it is tried again.
    if (!clientDataLoaded && !autoLoadBlocked()) {
        loadClientData();
        clientDataLoaded = true;
    }
}

// A simulated instrument of a known model in either slot keeps what it holds.
bool patientPersonalInfo::autoLoadBlocked() const
{
    for (const GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
        // One such slot is enough to block the load for both, since a session load fills both
        // slots.
        if (amp->ampType() != -1 && amp->noLiveInstrument && amp->getModelId() != -2)
            return true;
    }
    return false;
}

void patientPersonalInfo::loadClientData()
{
    // An empty ID becomes 0, which the test below treats as no client: the audiogram screen then
    // gets a new audiogram instead of a stored one.
    const int client = glb_data.currentPatientID.toInt();
    const int audiograms = AudiogramStore().count(client);
    const int sessions = SessionIndex().count(client);
    ProgressBar progress(tr("Retrieving instrument data from database..."), nullptr, 0, 15);
    Audiogram *audiogram = glb_mainWindow ? glb_mainWindow->audiogramScreen() : nullptr;
    if (glb_data.currentPatientID.toInt() != 0 && audiograms > 0) {
        progress.next();
        if (audiogram)
            audiogram->read_aud_from_DB(0);
        progress.next();
        hasAudiogram = true;
    } else {
        // The audiogram screen is emptied too, or it would go on showing the audiogram of the
        // client before.
        hasAudiogram = false;
        if (audiogram)
            audiogram->newAudiogram();
    }
    if (sessions > 0) {
        SessionLoadScreens screens;
        // The switch to simulation comes before the loader runs, and only when the client has a
        // session; without one the slots are left as they are.
        screens.clickSimulate();
        SessionLoader loader(screens);
        progress.next();
        // Outside the dialog each case of the load tells the user what it did.
        static_cast<void>(loader.loadSession(&progress, 0, false));
        // The history starts afresh after the load, so that undo cannot bring back values from
        // before this client's session.
        if (glb_mainWindow)
            glb_mainWindow->resetUndoHistory();
    }
}

void patientPersonalInfo::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The codes and the table's headers follow retranslateUi(), which renews the texts of the form
    // but not the headers set through the model.
    setGenderCodes();
    setupClientTable(model);
}

void patientPersonalInfo::refreshTable()
{
    // The table is read again before the setup, which looks up its columns by name in what was
    // read.
    model->select();
    setupClientTable(model);
    // A list first shown without columns, its file unreadable, takes the order
    // by last name once a restore gave it its columns.
    if (ui->tableView->horizontalHeader()->sortIndicatorSection() < 0)
        ui->tableView->sortByColumn(model->fieldIndex("LastName"), Qt::AscendingOrder);
}

void patientPersonalInfo::fieldEdited()
{
    // Changes made while recordLoaded is false do not count, which covers the writing of a clicked
    // client's values into the form.
    if (recordLoaded && !unsavedChanges)
        unsavedChanges = true;
}

// textEdited comes only from the user's typing and not from setText(), so filling the line edits
// never reaches these slots.
void patientPersonalInfo::on_txtFirstName_textEdited(const QString &)
{
    fieldEdited();
}
void patientPersonalInfo::on_txtLastName_textEdited(const QString &)
{
    fieldEdited();
}
void patientPersonalInfo::on_txtBirthday_textEdited(const QString &)
{
    fieldEdited();
}
void patientPersonalInfo::on_txtEmail_textEdited(const QString &)
{
    fieldEdited();
}
void patientPersonalInfo::on_txtAddress_textEdited(const QString &)
{
    fieldEdited();
}
void patientPersonalInfo::on_txtTown_textEdited(const QString &)
{
    fieldEdited();
}
void patientPersonalInfo::on_txtState_textEdited(const QString &)
{
    fieldEdited();
}
void patientPersonalInfo::on_txtZipCode_textEdited(const QString &)
{
    fieldEdited();
}
void patientPersonalInfo::on_txtPhone_textEdited(const QString &)
{
    fieldEdited();
}
void patientPersonalInfo::on_txtmobile_textEdited(const QString &)
{
    fieldEdited();
}
void patientPersonalInfo::on_txtSocialNumber_textEdited(const QString &)
{
    fieldEdited();
}
// Unlike textEdited, this signal also comes when the code sets the index, and so does textChanged
// of the notes below. For these two the recordLoaded test in fieldEdited() is what keeps a filled
// form from counting as edited.
void patientPersonalInfo::on_txtGender_currentIndexChanged(int)
{
    fieldEdited();
}
void patientPersonalInfo::on_txtNotes_textChanged()
{
    fieldEdited();
}

// The search runs on every change of a search box, whether typed or made by the code.
void patientPersonalInfo::on_txtSearchLastName_textChanged(const QString &)
{
    load_bySearch();
}
void patientPersonalInfo::on_txtSearchFirstName_textChanged(const QString &)
{
    load_bySearch();
}
void patientPersonalInfo::on_txtSearchIdNumber_textChanged(const QString &)
{
    load_bySearch();
}

void patientPersonalInfo::open_save()
{
    // With a client open this leads on to the audiogram page, and the change of page then goes
    // through hideEvent() with its question about changes. Without one the form holds a new
    // client, which is saved.
    if (!glb_data.currentPatientID.isEmpty()) {
        if (glb_mainWindow)
            glb_mainWindow->when_butAudiogram_clicked();
        return;
    }
    on_butSave_clicked();
}

QString patientPersonalInfo::getBirthDay() const
{
    // Read from the store by the current ID, so a birthday typed but not yet saved is not seen
    // here.
    return ClientStore().birthDay(glb_data.currentPatientID.toInt());
}

int patientPersonalInfo::getGender() const
{
    // This mode offers no list to choose a stored client from, so the gender comes from
    // Insert_Gender() instead of the store.
    if (glb_data.manufacturerId() == 39)
        return Insert_Gender();
    return ClientStore().gender(glb_data.currentPatientID.toInt());
}
