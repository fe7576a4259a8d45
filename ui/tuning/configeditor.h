#ifndef UI_TUNING_CONFIGEDITOR_H
#define UI_TUNING_CONFIGEDITOR_H

#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "ui/finalization/configfeature.h"

class QButtonGroup;
class QCloseEvent;
class QGridLayout;
class QLabel;
class QPixmap;
class QPushButton;
class Tuning;

// The "Parameter Adjustments" window of the tuning screen: one row per
// configuration feature of the two instruments, with "-", "+" and a box of
// values for each slot that has the feature, and a link button that shows and
// sets whether both sides change together (the link state is the tuning
// screen's). A top-level window kept on top, owned by the main window; it moves
// with the right mouse button and the wheel.
//
// The controls of a row are named by a button code (a multiple of 8) and found
// by name: "paramName<code>", "butLeftMinus<code>", "butLeftPlus<code>",
// "paramIndicator<code>", "butRightMinus<code>", "butRightPlus<code>".
class ConfigEditor : public QWidget
{
    Q_OBJECT

public:
    explicit ConfigEditor(QWidget *parent);
    ~ConfigEditor() override;

    // Both instruments' features, slot 0's before slot 1's for each record of
    // the catalogue; rebuilt from the instruments after every change.
    QList<ConfigFeature> features;

    bool isLinked() const;
    void updateSideLabels();
    // Writes "ConfigEditor/geometry"; the program never reads it.
    void storeGeometry();
    // The image url of the "#ConfigEditor" rule of the style sheet.
    QString backgroundImagePath() const;

    // The feature list (configeditorfeatures.cpp).
    void populateFeatures();
    // The code of the controls of the feature at position for side 0 or 1, or
    // 4 for the row's name; stored in the feature.
    int buttonCode(int position, int side);
    ConfigFeature *findFeature(const QString &name, int side);
    ConfigFeature *findFeatureByCode(int id, int side);

    // The rows (configeditorrows.cpp) and their values (configeditorvalues.cpp).
    void buildRows();
    void showFeatureValues();
    void setFeatureNameText(int position, const QString &text);
    void setFeatureRowVisible(int position, bool visible);

signals:
    // The window was closed.
    void deleteConfigEditor();

public slots:
    // Stepping (configeditorstepping.cpp).
    void on_plus_or_minus_clicked(int whichButton);
    // Features, rows and values made anew.
    void showProperData();
    // Features and values anew; the rows follow when the features changed.
    void updateData();
    void on_butLinked_clicked();
    void when_comboConfigFeature_activated(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void addFeatureRow(QGridLayout *rowGrid, QButtonGroup *group, const QString &key,
        const QString &label, int position, int row);
    void clearRows();
    void placeHeader();
    void addSideControls(
        QGridLayout *rowGrid, QButtonGroup *group, int position, int side, int code, int row);
    void reportUnlistedNames(const QStringList &names, const QList<bool> &found);
    void prepareHeader();
    void refreshFeatures();
    QList<QPair<QString, int>> featureLayout() const;
    // One change of a feature's stored value, on a slot that holds an instrument.
    void applyValue(int slot, const QString &key, int value);
    void afterChange();
    void showValueOf(int position);
    void applyVolumeControlRules(int position);
    void applyFamilyRules(int position);
    struct OwnButtons {
        QWidget *minus;
        QWidget *plus;
    };
    OwnButtons ownButtons(int position);
    QWidget *control(const char *prefix, int code) const;
    static Tuning *tuning();

    QPixmap *background = nullptr;
    QPoint dragOffset;
    bool dragging = false;
    QPushButton *butLinked = nullptr;
    QLabel *lineUnLinked = nullptr;
    QLabel *lineLinked = nullptr;
    QButtonGroup *buttonGroup = nullptr;
    QGridLayout *grid = nullptr;
    QLabel *lblRight = nullptr;
    QLabel *lblLeft = nullptr;
    int nextRow = 2;
    // The keys and slots the rows were built from.
    QList<QPair<QString, int>> rowsBuiltFrom;
};

#endif
