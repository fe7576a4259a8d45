#ifndef UI_TUNING_TUNING_H
#define UI_TUNING_TUNING_H

#include <QList>
#include <QStringList>
#include <QWidget>

#include "platform/clocktimer.h"
#include "ui/widgets/fittingpage.h"

class ConfigEditor;
class TrimmerControlMap;
class SlotIndicators;
class TrimmerKnobs;
class TuningGraph;
class Ui_Tuning;
class VCPositionIndicator;
class freqTable;

// The fine-tuning screen, page 5 of the main window: per slot (the left half
// slot 0, the right half slot 1) a response graph, a fitting table, a
// volume-control indicator, program, graph-type and input-level selectors, an
// overall-gain slider, read, write and mute buttons and status indicators.
// Edits wait for a quiet 200 ms before the curves are computed again.
class Tuning : public QWidget, public FittingPage
{
    Q_OBJECT

public:
    explicit Tuning(QWidget *parent);
    ~Tuning() override;

    TuningGraph *graphLeft() const { return m_graphLeft; }
    TuningGraph *graphRight() const { return m_graphRight; }

    // The default view of the preferences on both graph-type selectors.
    void resetGraphTypes();
    // After a stored session was loaded into the instruments.
    void refreshAfterLoad();
    // Stores the side's tuning arrays and computes its curves for its graph type.
    void updateFrArrays(int side, const QStringList &levels);
    // Between the tuning arrays of a side and the parameters of the side's
    // current program; they use nothing of a screen, so any screen may call them.
    static void loadTuningArrays(int side);
    static void storeTuningArrays(int side);
    static void transferTuningArrays(bool toArrays, int side);
    // The input levels chosen on the side's selector.
    QStringList levelsOf(int side) const;
    // Opens the configuration editor, or closes it when it is open.
    void createConfigEditor();
    void enableAdjustButtons();
    void disableAdjustButtons();
    // The main window filters the instrument and database status stacks.
    void installEventFilters(QObject *filter);
    // Makes the program the side's current one and shows it anew. A switch
    // the instrument refuses is told, and the chooser goes back to the program
    // the instrument keeps: false then.
    bool selectProgramAndRefresh(
        int program, int side, const QStringList &inputLevels, bool audioOn);
    // Unlinks (true) or links the halves without toggling.
    void setUnlinked(bool unlink);
    void disableUndoButton(bool disable) override;
    void showCouplerChange() override;
    void showTipChange(bool device1) override;
    // The program boxes' choices. The constructor connects them to the boxes,
    // which are not named after them: as slots, the form's binding by name
    // would look for a widget "comboChooseProgram" and warn.
    void on_comboChooseProgram_activated2(int index, bool linked = true);
    void on_comboChooseProgram_activated1(int index, bool linked = true);
    void on_comboChooseProgram_highlighted(int index);

signals:
    void updateFrGraph1();
    void updateFrGraph2();

public slots:
    void on_vcSlider2_actionTriggered(int action);
    void on_vcSlider1_actionTriggered(int action);
    void displaySideProperly();
    void setSliderProperties();
    void setSliderProperties1();
    void setSliderProperties2();
    void on_vcSlider1_valueChanged(int value);
    void on_vcSlider2_valueChanged(int value);
    void on_vcSlider1_sliderMoved(int position);
    void on_vcSlider2_sliderMoved(int position);
    void on_butWriteLeft_clicked();
    void on_butWriteRight_clicked();
    void on_butReadLeft_clicked();
    void on_butReadRight_clicked();
    void when_textChanged();
    void on_butUndo_clicked();
    void on_btnLink_clicked();
    void on_btnUnLink_clicked();
    void on_comboGraph_Left_activated(const QString &selectedString);
    void on_comboGraph_Right_activated(const QString &selectedString);
    void on_comboInputLevelRight_activated(const QString &selectedString);
    void on_comboInputLevelLeft_activated(const QString &selectedString);
    void on_adjButtMinus_clicked();
    void on_adjButtPlus_clicked();
    void updateLeftGraph(int whichProgram);
    void updateRightGraph(int whichProgram);
    void updateGraphsOnShow(int whichProgram);
    void updateGraph1OnShow(int whichProgram);
    void updateGraph2OnShow(int whichProgram);
    void synchronizedNotification(bool forceCheck = false) override;
    void eventuallyUpdateGraphs();
    // An edit of the slot: its table shows it, and the curves follow after
    // the quiet spell.
    void slotChanged(int slot);
    void dataUpdate();
    void deleteConfigEditor();
    void toggleDisableWriteButtons();
    void slidersUpdate();
    void showTrimmerMapping();
    void toggleTrimmerKnobs();
    void createTrimmerControlMap();
    void deleteTrimmerControlMap();
    void updateTrimmerKnobs();
    void createTrimmerKnobs();
    void deleteTrimmerKnobs(int side);
    void enableButTrimmerKnobs(bool enable);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void loadForm(const QString &fileName);
    bool bindLoadedForm(const QString &fileName);
    void readShadingColours();
    void fillGraphTypeCombos();
    void setupInputLevelCombos();
    void fillProgramCombos();
    void showHandling();
    void showSide(int side);
    void fitToParent();
    // Loads the side's arrays; whether any entry moved.
    static bool reloadTuningArrays(int side);
    void setSliderOfSide(int side);
    void showSlider(int side, int ceiling);
    void changeGain(int side);
    void followOtherSlider(int leader);
    void followOtherSliderAction(int leader);
    void chooseProgram(int side, int index, bool linkedCall);
    void chooseGraphType(int side);
    void writeInstrument(int side);
    void readInstrument(int side);
    QList<int> trimmerPositions(int side) const;
    void followTurnedTrimmers(const QList<int> (&before)[2]);
    void updateTrimmerButtons();

    Ui_Tuning *ui;
    TuningGraph *m_graphLeft = nullptr;
    TuningGraph *m_graphRight = nullptr;
    SlotIndicators *indicators[2] = {};
    platform::ClockTimer updateTimer;

public:
    int sliderOffset = 0;
    freqTable *tableLeft = nullptr;
    freqTable *tableRight = nullptr;
    VCPositionIndicator *vcIndicatorLeft = nullptr;
    VCPositionIndicator *vcIndicatorRight = nullptr;
    TrimmerControlMap *trimmerControlMap = nullptr;
    TrimmerKnobs *trimmerKnobs1 = nullptr;
    TrimmerKnobs *trimmerKnobs2 = nullptr;
    ConfigEditor *configEditor = nullptr;
    // The side whose table the + and - buttons step; set by a cell press.
    quint8 activeTableSide = 0;
    int graphTypeRight = 0;
    int graphTypeLeft = 0;
    bool linked = false;
};

#endif
