#ifndef UI_INSTRUMENT_INSTRUMENT_H
#define UI_INSTRUMENT_INSTRUMENT_H

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/instrument/driverlibrarynotice.h"
#include "ui/widgets/fittingpage.h"

class GenericAmp;
class MainWindow;
class ModelLibrary;
class QFrame;
class QTextBrowser;
class QTreeWidget;
class TuningGraph;
class QTreeWidgetItem;
class QUrl;
class SlotIndicators;
class Ui_Instrument;
class Ui_InstrumentSelector;

// The instrument selection and detection screen, page 3 of the main window.
// The left panel (m_uiLeft) always shows slot 0 (glb_data.ha1), the right panel
// (m_uiRight) slot 1 (glb_data.ha2); the side labels name the ear each drives.
// Each panel lists the families and models of the model library; a model chosen
// for a simulated slot is configured into it when the screen is left.
class Instrument : public QWidget, public FittingPage
{
    Q_OBJECT

public:
    explicit Instrument(QWidget *parent = nullptr);
    ~Instrument() override;

    // Reads "krt-conf.xml" into the model library of glb_data; once, at
    // construction.
    void loadModelLibrary();

    // The side's model key: FAMILY_MODEL_LEFT for side 0, FAMILY_MODEL_RIGHT for
    // any other side.
    QString familyModelText(int side) const;
    // The model chosen for the side; empty when none.
    QString selectedModelName(int side) const { return side == 0 ? modelLeft : modelRight; }
    bool isModelIdKnown(int modelId) const;
    // True when slot 0 or slot 1 has a model chosen.
    bool isAnyModelSelected() const;
    // Makes the side's selection follow the model id of the side's instrument
    // and copies the model's properties into it; the name is not consulted.
    void selectModelOfInstrument(const QString &modelName, int side);
    // The model of the instrument's model id becomes the selection of the
    // instrument's own side (both names empty when the library lacks the id).
    void selectDetectedModel(GenericAmp &instrument);

    // Rebuilds the side's model tree and restores its choice.
    void fillModelTree(int side, QTreeWidget *tree);
    // The chosen model's specification page as a pop-up.
    void showProductSpecs(int side);
    // which: 0 left panel, 1 right panel, 3 both.
    void showFittingRangeLegend(bool show, int which);
    void refreshModelLabels();

    // Leaving the screen: gives each simulated side its model's amplifier type
    // and configures it, unless the two sides hold different families.
    void checkSelectionOnHide();
    // False, after telling the user and emptying both sides, when both slots hold
    // instruments of different amplifier types.
    bool checkAmpTypesMatch();
    void configureInstruments();
    // Always false: the newest stored session of the side is only read.
    bool loadStoredDataForConnectedDevices(int ampType, int side);
    // True when the slot of the side holds every value of the client's newest
    // stored session of that side (instrumentstoredsession.cpp).
    bool loadStoredSession(
        const QString &fittingTable, const QString &configTable, int ampType, int side);
    // The stored table's column of a configuration or program parameter.
    static QString configColumnForKey(int ampType, const QString &key);
    static QString fittingColumnForKey(int ampType, const QString &key);

    // The fitting-range graph of slot 0 or slot 1.
    TuningGraph *coverRangeGraph(int side) const;

    // Look-ups in the model library by model id (a key, -1 or empty when the id
    // is unknown) and by transducer name (empty lists when unknown).
    QString modelNameForId(int modelId) const;
    int ampTypeForId(int modelId) const;
    QString microphoneNameForId(int modelId) const;
    QString receiverNameForId(int modelId) const;
    QStringList microphoneResponse(const QString &name) const;
    QStringList receiverResponse(const QString &name) const;
    QStringList telecoilResponse(const QString &name) const;
    // The side's preamp gains from its chosen model, after a session load.
    void restoreModelSettings(int side);
    // Follows the slots after a stored session was loaded into them.
    void refreshAfterSessionLoad();
    // The main window filters the presses on the four status stacks.
    void installEventFilters(QObject *filter);

    // Presses the Simulate button: both slots simulated, nothing chosen.
    void clickSimulate();

signals:
    void instrumentChanged();

public slots:
    void linkClickedSlot(const QUrl &url);
    void on_butProgFromDb_clicked();
    void changeModelId(const QString &modelFamilyName);
    void when_butUnSelectInstrument_clicked();
    void whenLeft_on_treeWidgetInstrumentModelChoices_itemSelectionChanged();
    void whenLeft_on_treeWidgetInstrumentModelChoices_itemActivated(
        QTreeWidgetItem *item, int column);
    void whenRight_on_treeWidgetInstrumentModelChoices_itemSelectionChanged();
    void whenRight_on_treeWidgetInstrumentModelChoices_itemActivated(
        QTreeWidgetItem *item, int column);
    void whenRight_treeWidgetInstrumentModelChoices_itemDoubleClicked(
        QTreeWidgetItem *item, int column);
    void whenLeft_treeWidgetInstrumentModelChoices_itemDoubleClicked(
        QTreeWidgetItem *item, int column);
    void displaySideProperly();
    void btnLeftInfo_clicked();
    void btnRightInfo_clicked();
    void on_butSimulate_clicked();
    void setFittingRangeLegend(const QColor &earHook, const QColor &thinTube);
    void resizeTreeWidgetLeftTQM();
    void resizeTreeWidgetRightTQM();
    void showOrHideSyncIconsOnstart(bool show);
    void showOrHideSyncIconsOnstart(bool show, const QString &side);
    void synchronizedNotification(bool forceCheck = false) override;
    void on_butDetectHA_clicked();
    void DetectSequence();
    void setReceiverModel(int which_side, int tubeType);
    void checkCouplerType(bool simulateDefaults = true);
    void setCouplerTypesKrtSide(bool device1);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool bindLoadedForm();
    void buildPanels();
    void connectSignals();
    void buildSpecificationView();
    // Whether the main window lets the show and hide handlers act.
    bool windowIsActive() const;
    // The form of one side: 0 the left panel, else the right.
    Ui_InstrumentSelector *formOf(int side) const;
    // Whether the slot drives the left ear, by the ear layout; every box of the
    // page names a slot by its ear.
    bool drivesLeftEar(int side) const;
    QString &familyOf(int side);
    QString &modelOf(int side);
    QTreeWidgetItem *&infoItemOf(int side);
    QTreeWidget *treeOf(int side) const;
    void rowChanged(int side);
    void enableDataLogButton();
    void rowActivated(int side, QTreeWidgetItem *item);
    void copyModelValues(int side);
    void addLinkedModelBox(int side, QTreeWidgetItem *row, const QStringList &entries);
    QTreeWidgetItem *rowOfChoice(
        QTreeWidget *tree, const QString &family, const QString &model) const;
    void toggleProductSpecs(int side);
    void configureSides(const QList<int> &sides);
    void detectSlot(int side);
    QString detectionReasons() const;
    void readSlot(int side, bool wasAudible);
    void reportReadFailures();
    void checkSerialNumbers();
    void retrieveCloudSessions();
    QString otherEarNotice(bool leftAid) const;
    void storeCloudTubeAndTip();
    void showHelpingReminder();
    bool setCouplerTypes(int side, bool simulateDefaults);

    void configureSide(int side);
    bool startingValues(int side);
    QString safeShipProgramFile(const QString &key) const;

    Ui_Instrument *ui = nullptr;
    SlotIndicators *indicators[2] = {};
    // The form came from "instrument.ui" in the style folder.
    bool formFromFile = false;
    Ui_InstrumentSelector *m_uiLeft = nullptr;
    Ui_InstrumentSelector *m_uiRight = nullptr;
    QString familyLeft;
    QString modelLeft;
    QString familyRight;
    QString modelRight;
    QTreeWidgetItem *infoItemLeft = nullptr;
    QTreeWidgetItem *infoItemRight = nullptr;
    QString initialProductModelNameLeft;
    QString initialProductModelNameRight;
    // Set by checkCouplerType when it warned of unknown tubes.
    bool couplerWarningShown = false;
    // Per slot the amplifier type at the last session load.
    int sessionAmpType[2] = { -1, -1 };
    // One detection run: per slot whether an instrument answered, whether its
    // read failed, and the detection results.
    bool found[2] = { true, true };
    bool readFailed[2] = { false, false };
    int detected[2] = { 0, 0 };
    DriverLibraryNotice libraryNotice;
    TuningGraph *coverRangeGraphLeft = nullptr;
    TuningGraph *coverRangeGraphRight = nullptr;
    QFrame *frameSpecs = nullptr;
    QTextBrowser *webViewProductSpecs = nullptr;
    ModelLibrary &library;
};

#endif
