#ifndef UI_PATIENT_PATIENTPERSONALINFO_H
#define UI_PATIENT_PATIENTPERSONALINFO_H

#include <memory>

#include <QModelIndex>
#include <QVariantMap>
#include <QWidget>

class ClientFormFields;
class ClientStore;
class ClientTableModel;
class Ui_patientPersonalInfo;

// The client screen (page 1): the stored clients in a table beside the record
// of the chosen one. It decides who the current client is, and the first time
// the page is left after a choice it loads that client's newest audiogram and
// session.
class patientPersonalInfo : public QWidget
{
    Q_OBJECT

public:
    explicit patientPersonalInfo(QWidget *parent = nullptr);
    ~patientPersonalInfo() override;

    // The current client's birth day as typed, and gender code (1 male, 2
    // female; 0 for none). With manufacturer id 39 the gender is the form's.
    QString getBirthDay() const;
    int getGender() const;

    QString maxClientId() const;
    void setupClientTable(ClientTableModel *tableModel);
    void loadClientData();
    void loadForm(const QString &fileName);
    void showGenderOnly();

    // The automatic load has run for the current client (one for the program).
    static bool clientDataLoaded;

    bool hasAudiogram = false;
    bool recordLoaded = false;
    bool unsavedChanges = false;

    // The client was closed elsewhere (a database backup or restore): the form
    // shows no client's details any more.
    void closeClient();

public slots:
    // True when the form was stored as a client.
    bool on_butSave_clicked();
    void open_save();
    void refreshTable();

protected:
    // No resize handler: the shown columns stretch to the list's width
    // (setupClientTable) instead of being sized to their contents.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_txtSearchLastName_textChanged(const QString &text);
    void on_txtSearchFirstName_textChanged(const QString &text);
    void on_txtSearchIdNumber_textChanged(const QString &text);
    void on_tableView_clicked(const QModelIndex &index);
    void load_bySearch();
    void on_butCancel_clicked();
    void on_butDelete_clicked();
    void Delete_patient_every_Where(int clientID);
    int Insert_Gender() const;
    void on_txtFirstName_textEdited(const QString &text);
    void on_txtLastName_textEdited(const QString &text);
    void on_txtBirthday_textEdited(const QString &text);
    void on_txtEmail_textEdited(const QString &text);
    void on_txtAddress_textEdited(const QString &text);
    void on_txtTown_textEdited(const QString &text);
    void on_txtState_textEdited(const QString &text);
    void on_txtZipCode_textEdited(const QString &text);
    void on_txtPhone_textEdited(const QString &text);
    void on_txtmobile_textEdited(const QString &text);
    void on_txtSocialNumber_textEdited(const QString &text);
    void on_txtGender_currentIndexChanged(int index);
    void on_txtNotes_textChanged();

private:
    bool bindLoadedForm(const QString &fileName);
    void setGenderCodes();
    void fieldEdited();
    // Empties the client's fields, the list's choice and the search texts.
    void emptyFields();
    bool mainWindowActive() const;
    bool unsavedDataCheckSwitchedOff() const;
    bool autoLoadBlocked() const;
    // False when the user stays with the audiogram edits of the open client.
    bool audiogramSettled() const;
    QString fieldText(int row, const QString &field) const;
    // The client fields' stored values in a row of the list, NULL as NULL;
    // none for no row.
    QVariantMap storedFields(int row) const;
    void setEditingEnabled(bool enabled);
    void showWhetherListReads(const ClientTableModel &tableModel);

    // Saving, with its checks.
    bool formComplete() const;
    void warnIncompleteForm();
    bool saveLoadedClient(int clientId);
    // True unless a save would shorten an edited text and the user refuses.
    bool shorteningAccepted();
    bool saveNewClient();
    bool patientIdExists() const;
    bool patientIdExistsElsewhere(int clientId) const;
    bool nameExists() const;
    bool nameExistsElsewhere(int clientId) const;
    QModelIndex insertClient();
    bool updateClient();
    void reloadLoadedClient();
    QVariantMap formValues();
    bool clientWritten(bool written, const ClientStore &store);
    int rowOfClient(int clientId) const;
    void showClientRow(const QModelIndex &index);

    Ui_patientPersonalInfo *ui;
    std::unique_ptr<ClientFormFields> fields;
    ClientTableModel *model = nullptr;
};

#endif
