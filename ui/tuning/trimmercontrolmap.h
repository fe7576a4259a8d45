#ifndef UI_TUNING_TRIMMERCONTROLMAP_H
#define UI_TUNING_TRIMMERCONTROLMAP_H

#include <QDialog>
#include <QString>

// The window that assigns the instruments' trimmers to parameters ("Trimmer
// Control Mapping"). This first form holds what the tuning screen calls; the
// assignment tables grow here.
class TrimmerControlMap : public QDialog {
    Q_OBJECT

public:
    explicit TrimmerControlMap(QWidget *parent);

public slots:
    // The assignments of both instruments' configurations, sent again.
    void updateTrimMapData();

signals:
    // A trimmer of the first or the second side now controls a parameter.
    void trimmerAssignChanged1(int trimmer, const QString &param, const QString &paramName);
    void trimmerAssignChanged2(int trimmer, const QString &param, const QString &paramName);
};

#endif
