#ifndef UI_AUDIOGRAM_AUDIOGRAM_H
#define UI_AUDIOGRAM_AUDIOGRAM_H

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class AudiogramGraph;
class LoadAudiogramWidget;
class QPropertyAnimation;
class QSpinBox;
class Ui_Audiogram;

// The audiogram screen (page 2): one graph per slot and, under them, a row of
// 13 fields per slot for the curve type being edited. Index 0 of everything
// here is slot 0 (the graph in "frameAudiogram1", the fields named "l..."),
// index 1 is slot 1; which ear a slot stands for follows the ear layout.
// Curve types: 0 air conduction, 1 bone conduction, 2 uncomfortable level.
class Audiogram : public QWidget
{
    Q_OBJECT

public:
    explicit Audiogram(QWidget *parent = nullptr);
    ~Audiogram() override;

    AudiogramGraph *graphAt(int index) const;
    AudiogramGraph *graphFrame1() const;
    AudiogramGraph *graphFrame2() const;

    // Shows the audiogram that glb_data's arrays hold (an audiogram from NOAH),
    // keeping the curve type and the client.
    void refreshFromGlobalData();
    // Takes the current client's id; stores nothing.
    void syncClientId();
    // Empties the text of all 26 fields; their values stay.
    void clear_table_values();
    // Asks about edits not saved yet: Yes stores them (a failed save keeps
    // them unsaved, the user told), No takes the stored audiogram back. False
    // when the user stays with the edits.
    bool settleUnsavedChanges();

    // Edit flags the graphs consult for the masked flag of each point they set.
    // New points are masked while markMasked is set.
    bool markMasked = false;
    // A stored audiogram is being loaded: appended points take loadedMasks in
    // order and updated points keep their flag.
    bool useLoadedMasks = false;
    // The fields are being rewritten from the tables: an updated point takes
    // the reloadMasks entry of its own column.
    bool useReloadMasks = false;
    // Keeps useLoadedMasks set while a load fills the fields.
    bool holdLoadedMasks = false;
    QString dbValueStrings[2][3];
    QString tableValueStrings[2][3];
    QList<bool> loadedMasks[3][2];
    QList<bool> reloadMasks[3][2];

public slots:
    void setAudiogramTypeUsingButtons(int type);
    // A field's value reaches its graph point and the global arrays.
    void nodeValueChanged();
    // Empties every field and all curves of both graphs (and so both slots'
    // audiogram arrays); air conduction becomes the curve edited.
    void newAudiogram();
    void clearAudiogramGraphOnly();

    // The stored audiograms of the current client.
    void loadLastAudiogram();
    void loadAudiogram();
    // Stores the audiogram when it changed or the client has none stored yet;
    // false when it should have been stored and was not.
    bool saveAudiogram();
    void lSpinBoxValues(int xPos, int yVal);
    void rSpinBoxValues(int xPos, int yVal);
    // Whether the newest stored audiogram is missing or blank, and whether the
    // screen still shows it as stored.
    void read_first_state_audiogram(long dateSelected = 0);
    // Replaces the audiogram shown by a stored one of the current client: the
    // newest with 0, else the row of that date.
    void read_aud_from_DB(long dateSelected = 0);
    // With true a new row of the audiogram shown; false when that was refused
    // or failed (the user was told).
    bool write_aud_to_DB(bool updateLastRecord = false);
    void selectedMode(int index);
    void updateLeftRightGraph(int index);
    void setModeButtonsClicked();
    void get_table_values();
    void setMaskedButtonPressed(int maskedMode);
    void reload_Table_values(int mode);
    void copyAudiogramValuesToLeft(int mode);
    void copyAudiogramValuesToRight(int mode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_l125Spin_editingFinished();
    void on_l125_250Spin_editingFinished();
    void on_l250Spin_editingFinished();
    void on_l250_500Spin_editingFinished();
    void on_l500Spin_editingFinished();
    void on_l500_1kSpin_editingFinished();
    void on_l1kSpin_editingFinished();
    void on_l1k_2kSpin_editingFinished();
    void on_l2kSpin_editingFinished();
    void on_l2k_4kSpin_editingFinished();
    void on_l4kSpin_editingFinished();
    void on_l4k_8kSpin_editingFinished();
    void on_l8kSpin_editingFinished();
    void on_r125Spin_editingFinished();
    void on_r125_250Spin_editingFinished();
    void on_r250Spin_editingFinished();
    void on_r250_500Spin_editingFinished();
    void on_r500Spin_editingFinished();
    void on_r500_1kSpin_editingFinished();
    void on_r1kSpin_editingFinished();
    void on_r1k_2kSpin_editingFinished();
    void on_r2kSpin_editingFinished();
    void on_r2k_4kSpin_editingFinished();
    void on_r4kSpin_editingFinished();
    void on_r4k_8kSpin_editingFinished();
    void on_r8kSpin_editingFinished();
    void on_buttonMask_clicked();
    void updateGrahpsOnModeSelected(int index);
    void on_butCopyDataToRightEar_clicked();
    void on_butCopyDataToLeftEar_clicked();
    void on_butClearLeft_clicked();
    void on_butClearRight_clicked();
    void on_btnAC_clicked();
    void on_btnBC_clicked();
    void on_btnUC_clicked();
    void on_newAudiogramBut_clicked();
    void on_saveAudiogramBut_clicked();

private:
    void loadForm(const QString &fileName);
    bool bindLoadedForm(const QString &fileName);
    void prepareFields();
    void showOnlyInNoahMode();
    // The field of a slot's point (0 125 Hz ... 12 8000 Hz).
    QSpinBox *field(int slot, int point) const;
    void setField(int slot, int point, int value);
    void emptyField(int slot, int point);
    void emptyAllFields();
    void roundFieldValue(QSpinBox *field);
    void spinBoxValuesFromGraph(int slot, int xPos, int yVal);
    void switchCurveType(int type);
    void clearSlot(int slot);
    void copyCurve(int source, int target);
    bool mainWindowActive() const;
    bool unsavedDataCheckSwitchedOff() const;
    void refreshTargets(QHideEvent *event) const;
    // The three stored value texts of the row that the selection picks.
    QStringList storedValueTexts(long dateSelected);
    // The screen's three value texts as a save would store them.
    QStringList currentValueTexts();
    void startLoad();
    void showCurves(const QList<int> levels[3][2], const QList<bool> masked[3][2], bool graphsOnly);
    void fillFieldsFrom(const QList<int> levels[2]);
    void zoomIn(QSpinBox *box);
    void zoomOut(QSpinBox *box);

    int clientId = 0;
    AudiogramGraph *graphs[2] = { nullptr, nullptr };
    QMap<QString, int> leftSpinIndex;
    QMap<QString, int> rightSpinIndex;
    QMap<QString, QPropertyAnimation *> posAnimations;
    QMap<QString, QPropertyAnimation *> sizeAnimations;
    Ui_Audiogram *ui;
    bool formFromFile = false;
    int audiogramType = 0;
    int maskedMode = 0;
    LoadAudiogramWidget *dateDialog = nullptr;
};

#endif
