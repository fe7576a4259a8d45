#ifndef UI_TUNING_TUNING_H
#define UI_TUNING_TUNING_H

#include <QStringList>
#include <QTimer>
#include <QWidget>

class ConfigEditor;
class TrimmerControlMap;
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
class Tuning : public QWidget {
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

signals:
    void updateFrGraph1();
    void updateFrGraph2();

public slots:
    void displaySideProperly();
    void when_textChanged();
    void eventuallyUpdateGraphs();
    void dataUpdate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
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
    QStringList levelsOf(int side) const;

public:
    Ui_Tuning *ui;

private:
    TuningGraph *m_graphLeft = nullptr;
    TuningGraph *m_graphRight = nullptr;
    QTimer updateTimer;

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
