#ifndef UI_FINALIZATION_FINALIZATION_H
#define UI_FINALIZATION_FINALIZATION_H

#include <QList>
#include <QStringList>
#include <QWidget>

class GenericAmp;
class QComboBox;
class QGridLayout;
class QLabel;
class SlotIndicators;
class Ui_Finalization;
struct AmpParameter;

// One slot's half of the finalization screen (side 0 ha1, side 1 ha2): whether
// its data is in step with the database and the instrument, mute and un-mute,
// the demo tone or prompts, the programs with their input and environment, and
// one row per configuration feature whose choice is written into the
// instrument's configuration at once.
class Finalization : public QWidget
{
    Q_OBJECT

public:
    Finalization(QWidget *parent, int side);
    ~Finalization() override;

    // The demo can play now: recomputed from the instrument's prompt settings.
    void updatePromptStates();
    // The mute control shows the instrument's mute state.
    void showMuteState();
    void installStatusEventFilters(QObject *filter);

    bool demoEnabled = false;
    bool onlyVcPrompts = false;
    bool vcEnabled = false;
    bool vcModeOn = false;
    bool noPromptMode = false;

signals:
    // A configuration choice was made: both pages rebuild their rows.
    void repopulate();

private slots:
    // The texts of the volume-control settings whose values depend on other
    // settings of the instrument (finalizationlabels.cpp).
    QStringList getV6_VCStart_ParamValues();
    QStringList getV8_VCStart_ParamValues();
    QStringList getV8_VCPrompt_ParamValues();
    QStringList getCadmoVCStart_ParamValues();
    QStringList getEG_VCRangeValues();

public slots:
    void when_comboConfigFeature_activated(int whichValueIndex);
    void on_btnPlayDemoTone_clicked();
    void populate_config_features();
    void synchronizedNotification(bool forceCheck = false);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void loadForm(const QString &fileName);
    bool bindLoadedForm(const QString &fileName);
    bool mainWindowShowsPages() const;
    void refreshPage();
    void rememberVolumeControl();
    void populateProgramList();
    QString inputText(int program) const;
    void playDemoPrompts();
    void demoHelpingMessage();
    GenericAmp &otherAmp() const;
    int cfg(const char *key) const;

    // Configuration-feature rows (finalizationfeatures.cpp).
    void clearFeatureRows();
    bool isExcluded(const AmpParameter &record) const;
    int featureRow(
        const AmpParameter &record, const QStringList &configured, QList<bool> &found) const;
    void addFeatureRow(const AmpParameter &record, int row);
    void applyFamilyRules(const AmpParameter &record, QLabel *label, QComboBox *combo, int &index);
    void applyVelionVcRules(const QString &key, QComboBox *combo, int &index);
    void applyAutoSaveLabel(const QString &key, QLabel *label);
    void clamp(const QString &key, QComboBox *combo, int &index);
    void reportMissingFeatures(const QStringList &configured, const QList<bool> &found) const;
    void applyChoice(GenericAmp &target, int targetSide, const QString &key, short value);
    bool linkedScreen() const;

    GenericAmp *amp = nullptr;
    int side;
    Ui_Finalization *ui;
    bool formFromFile = false;
    SlotIndicators *indicators = nullptr;
    QGridLayout *programGrid = nullptr;
    QGridLayout *featureGrid = nullptr;
    QList<QLabel *> programNameLabels;
    QList<QLabel *> programInputLabels;
    QList<QLabel *> programEnvironmentLabels;
    QList<QComboBox *> featureCombos;
    QList<QLabel *> featureLabels;
};

#endif
