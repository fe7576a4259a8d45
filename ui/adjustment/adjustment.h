#ifndef UI_ADJUSTMENT_ADJUSTMENT_H
#define UI_ADJUSTMENT_ADJUSTMENT_H

#include <memory>

#include <QString>
#include <QWidget>

#include "files/fittingadvicefile.h"
#include "ui/widgets/fittingpage.h"

class GenericAmp;
class QSpacerItem;
class QTreeWidgetItem;
class SlotIndicators;
class TuningGraph;
class Ui_Adjustment;

// The fitting adviser: the user picks an observation of the fitting-advice
// file for the instruments' family, then one of its solutions, and applies it
// to one or both instruments. Above the advice, each present instrument's
// response for one program at 50 and 90 dB, its state against the instrument
// and the database, and its mute button. Column 0 (...Left, ...1) is slot 0,
// column 1 (...Right, ...2) slot 1, whatever ear each drives. The advice
// tables it shows and applies are its own, as the last read left them.
class Adjustment : public QWidget, public FittingPage, public FittingAdviceFile::AdviceTables
{
    Q_OBJECT

public:
    explicit Adjustment(QWidget *parent);
    ~Adjustment() override;

    // A situation's sound file by its description, a description by its sound
    // file, or the name itself.
    QString situationFileName(const QString &name) const;
    void disableUndoButton(bool disable) override;
    void installEventFilters(QObject *filter);
    // Changes the program of the side's instrument by the current solution
    // (adjustmentapply.cpp).
    void applySolution(int side);

    // The advice file into the advice tables, and the tables into the trees
    // (adjustmentadvice.cpp).
    void readFittingAdvice(const QString &fileName);
    void fillAdviceTrees();

    TuningGraph *graphLeft = nullptr;
    TuningGraph *graphRight = nullptr;

    // The amptype under which the trees read the advice tables.
    QString ampTypeKey;

public slots:
    void on_btnWriteToDevice_clicked();
    void on_comboChooseProgram_activated(int index);
    void on_treeSituation_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_treeSuggestion_itemSelectionChanged();
    void on_treeSituation_itemSelectionChanged();
    void on_treeObservations_itemSelectionChanged();
    void on_butUndo_clicked();
    void on_butLeft_clicked();
    void on_butBoth_clicked();
    void on_butRight_clicked();
    void displaySideProperly();
    void mousePressEvent(QMouseEvent *event) override;
    void toggleDisableWriteButtons();
    void synchronizedNotification(bool forceCheck = false) override;
    void updateGraphs();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The form file's widgets, or else the built-in form (adjustmentform.cpp).
    void setupForm();
    bool bindLoadedForm();
    static bool isPresent(int slot);
    void clearTrees();
    void fillProgramChoice();
    void showColumns();
    void placeWriteButton();
    // Both slots' mute and status stacks from their instruments.
    void refreshIndicators();
    void applyToSide(int slot);
    void afterApply();
    void setApplyButtons(bool visible, bool enabled);
    void disableApplyButtons();
    bool isWindowActive() const;

    Ui_Adjustment *ui;
    SlotIndicators *indicators[2] = {};
    bool formFromFile = false;
    // The spacer before the write button while it is out of its row.
    std::unique_ptr<QSpacerItem> spacerOutOfRow;
};

#endif
