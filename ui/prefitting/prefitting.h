#ifndef UI_PREFITTING_PREFITTING_H
#define UI_PREFITTING_PREFITTING_H

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class GenericAmp;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class RetrieveSimulateKD;
class SlotIndicators;
class TuningGraph;
class Ui_PreFitting;

// The pre-fitting panel of one instrument slot (side 0 glb_data.ha1, side 1
// glb_data.ha2): its programs as rows with input, environment and copy, the
// program selector and count, the automatic telecoil program, the tube and tip
// choosers, the target graph, and mute, read, permanent write, default settings
// and cloud retrieval. The panel holds no fitting data: it reads the instrument
// anew on every show and after every change it makes.
class PreFitting : public QWidget
{
    Q_OBJECT

public:
    PreFitting(QWidget *parent, int side);
    ~PreFitting() override;

    // The rows after a stored session was loaded (programsrows.cpp).
    void refreshAfterSessionLoad();
    void refreshProgramSelector(int program);
    QStringList catalogueInputLabels() const;
    // whichSide 0 this panel's instrument, any other value the other slot's.
    void addProgram(int whichSide, int sourceProgram);
    void deleteLastProgram();

    // Quick fit and program copy (prefittingquickfit.cpp).
    // False when the slot's audiogram could not be fitted to: nothing changed.
    bool ziderAziProgram(int program);
    bool ziderAziAllPrograms();
    void fillZiderAziAllCombo();
    void copyProgram(int sourceProgram);
    // The copy menu's entries: text to destination code, in text order.
    QMap<QString, int> copyDestinations(int sourceProgram) const;

    // Tube and tip choosers (prefittingtubetip.cpp).
    // Both as the slot holds its types, the tip's choices those of its tube;
    // no choice of the user's.
    void showTubeAndTip();
    void fillTipVentTypeCombo();
    void select_tipVentType(short tipVentType);
    void showOrHideTipTypeControl();

    // The input levels in dB of the target graph's curves.
    static QStringList graphInputLevels();

    // Shared by both panels: while set, a change of the tip chooser is a refill,
    // not the user's choice.
    static bool populatingControls;

signals:
    void refresh_other_program_frame();
    void refresh_other_after_copy();

public slots:
    void populate_programs();
    void refresh_programs_after_copy();
    void when_comboProgramInput_activated(const QString &input);
    void when_butCopyProgram_clicked();
    void installEventFilters(QObject *qMain);
    void updateGraph();
    void showOrHideComboReceiver();
    void setLastCouplerType();
    void synchronizedNotification(bool forceCheck = false);
    void when_comboZiderAziProgram_clicked(const QString &input);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_cBoxAutoTelecoil_clicked(bool checked);
    void on_butWrite_clicked();
    void mousePressEvent(QMouseEvent *event) override;
    void toggleDisableWriteButtons();
    void on_cmbNoPrograms_activated(int index);
    void on_comboProgramSelect_currentIndexChanged(int index);
    QString switch_TC_DAI_Special(const QString &input);
    void on_butReset_clicked();
    void on_cmbReceiverModel_currentIndexChanged(int index);
    void on_cmbTipVentType_currentIndexChanged(int index);
    void on_butRetrieve_clicked();
    void retrieveSimulateModeKD(short whichSide);
    void on_butRead_clicked();
    void on_comboZiderAziAll_activated(int index);

private:
    void loadForm(const QString &fileName);
    bool bindLoadedForm(const QString &fileName);
    bool windowLetsShow() const;
    void fillPanel();
    void showInstrumentControls();
    // The rows (prefittingprograms.cpp).
    int rowsHeight() const;
    void clearRows();
    QStringList inputList();
    void addProgramRow(int program, const QStringList &inputs);
    QComboBox *environmentChooser(int program);
    void showStoredEnvironment(QComboBox *combo, int program);
    void renewInputResponse(int program);
    // The row number in the sender's object name.
    int senderRowNumber() const;
    GenericAmp &instrumentOf(int whichSide) const;
    // The change becomes one undo step; with AutoLoad the indicators follow.
    void recordChange(bool refresh);
    void setChangedStatusTip();

    RetrieveSimulateKD *retrieveDialog = nullptr;
    QGridLayout *programsGrid = nullptr;
    TuningGraph *graph = nullptr;
    GenericAmp *pHaMySide;
    GenericAmp *pHaOtherSide;
    int side;
    int lastCouplerType = 0;
    QList<QLabel *> programLabels;
    QList<QComboBox *> programInputCombos;
    QList<QPushButton *> copyButtons;
    QList<QComboBox *> ziderAziCombos;
    Ui_PreFitting *form;
    bool formFromFile = false;
    SlotIndicators *indicators = nullptr;
};

#endif
