#ifndef UI_TUNING_TRIMMERCONTROLMAP_H
#define UI_TUNING_TRIMMERCONTROLMAP_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include "ui/tuning/trimmermaprow.h"

class GenericAmp;
class QButtonGroup;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class Ui_TrimmerControlMap;

// The window "Trimmer Control Mapping": per present instrument a grid with a
// column per trimmer and a row per parameter a trimmer may drive, where a tick
// assigns the column's trimmer to the row's parameter, and a forward or
// reverse choice per trimmer. Side 1 is slot 0 (frameMap1), side 2 slot 1
// (frameMap2). Boxes and radios are named by a number side * 100 + trimmer * 10
// + row (or 0/1 for the direction), which the slots decode from the sender.
class TrimmerControlMap : public QDialog
{
    Q_OBJECT

public:
    explicit TrimmerControlMap(QWidget *parent);
    ~TrimmerControlMap() override;

    // The family whose table serves both sides: slot 0's, else slot 1's.
    static int mapAmpType();
    // Fills the trimmer count, the rows and the direction keys of that family.
    void buildTrimmerMap();
    const QList<TrimmerMapRow> &mapRows() const { return trimmerMap; }
    const QStringList &directionKeys() const { return dirKeys; }
    // Entry k-1: the row that trimmer k of the side drives, -1 for none.
    const QList<int> &assignedParams(int side) const
    {
        return side == 1 ? assignedParams1 : assignedParams2;
    }
    // Entry k-1: where trimmer k of the side stands.
    QList<int> trimmerPositions(int side);
    // After a read: the parameters of the side's assigned trimmers that stand
    // elsewhere than before follow them; true when any did.
    bool followTurnedTrimmers(int side, const QList<int> &before);

signals:
    void trimmerAssignChanged1(int trimmer, const QString &param, const QString &paramName);
    void trimmerAssignChanged2(int trimmer, const QString &param, const QString &paramName);

public slots:
    void updateTrimMapData();
    int readTrimPosition(short side, short trimmer);
    void whenCheckBoxPT_stateChanged(int state);
    void whenRadioDIRButtonToogled(bool state);
    void whenCheckBoxTRM_NA_stateChanged(bool state);
    void allowTrimmersForThisParam(int side, int param);
    void disallowTrimmersForThisParam(int side, int trimmerAssigned, int param);
    void disablePTcheckBox(int box_id);
    void enablePTcheckBox(int box_id);
    bool isThereTrimmerAssigned();
    int getNumberOfTrimmers() const { return numberOfTrimmers; }

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_butClose_clicked();
    void setUIelements();
    void createMapUi1();
    void createMapUi2();
    void addParamRow(int uiSide, int paramIndex, int row);
    void readConfigsData();
    void setPTBoxChecked(int box_id);
    void setRadDIRChecked(int box_id);
    void setTRMBoxChecked(int box_id);
    void setConfigMap(int side, int trimmer, int param);
    void setConfigDIR(int side, int trimmer, int rotation);

private:
    void setupForm(const QString &fileName);
    void createMapUi(int side);
    void addDirectionRows(int side);
    void addLine(int side, const char *name, int row);
    void finishGrid(int side);
    void readSide(int side);
    void updateSide(int side);
    void followTrimmer(int side, int trimmer);
    bool takenByAnotherRow(int side, int trimmer) const;
    void emitAssignment(int side, int trimmer, const QString &param, const QString &paramName);
    void refreshSideTable(int side);
    void tellKnobsButton();
    int trimmerColumns() const;
    QList<int> &assignedList(int side) { return side == 1 ? assignedParams1 : assignedParams2; }

public:
    qint16 numberOfTrimmers = 0;
    qint16 numberOfParams = 0;

private:
    QGridLayout *sideGrids[2] = { nullptr, nullptr };
    QLabel *sideLabels[2] = { nullptr, nullptr };
    QButtonGroup *trimmerGroups[2][4] = {};
    QButtonGroup *directionGroups[2][4] = {};
    int rowCounters[2] = { 0, 0 };
    QList<TrimmerMapRow> trimmerMap;
    QStringList dirKeys;
    QList<int> assignedParams1;
    QList<int> assignedParams2;
    // Set while the boxes are ticked from the stored configuration: the
    // ticks then write nothing.
    bool showingStored = false;
    Ui_TrimmerControlMap *ui = nullptr;
    QFrame *frameMap1 = nullptr;
    QFrame *frameMap2 = nullptr;
    QPushButton *butClose = nullptr;
};

// The configuration key of trimmer k's position on the side's instrument.
QString trimmerPositionKey(int side, int trimmer);

#endif
