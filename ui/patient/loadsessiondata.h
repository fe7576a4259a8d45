#ifndef UI_PATIENT_LOADSESSIONDATA_H
#define UI_PATIENT_LOADSESSIONDATA_H

#include <QPoint>
#include <QStringList>
#include <QWidget>

class QModelIndex;
class QPixmap;
class Ui_LoadSessionData;

// The window in which the user picks a stored fitting session and loads it
// into the instruments: in database mode the current client's sessions, newest
// first, in cloud mode the sessions retrieved earlier for one ear. After a
// load the instrument screen and the current screen show the loaded values.
class LoadSessionData : public QWidget
{
    Q_OBJECT

public:
    explicit LoadSessionData(QWidget *parent);
    ~LoadSessionData() override;

    void setCloudMode(bool cloud) { cloudMode = cloud; }
    void setCloudSide(short ear) { cloudSide = ear; }
    void fillCloudSessionList();
    void refreshScreensAfterLoad();
    // The image named by the rule of #LoadSessionData in the picker's own
    // style sheet; empty without one.
    QString backgroundImageUrl() const;
    // The list's text of a stored session.
    static QString entryText(const QString &modelName, qint64 storageTime, int pageIndex);

    // One entry per list row in database mode: the session's storage time.
    QStringList storageTimes;

public slots:
    void on_butLoad_clicked();
    void on_listWidget_doubleClicked(const QModelIndex &index);
    // Marks the slots the last load filled as saved.
    void updateDatabaseSync();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fillDatabaseList();
    bool hasSelectedEntry() const;
    void loadFromDatabase();
    void loadFromCloud();
    void redrawVolumeIndicators(int page);

    QPixmap *backgroundPixmap = nullptr;
    QPoint dragOffset;
    bool dragging = false;
    bool cloudMode = false;
    short cloudSide = 0;
    // The last database load filled the present slots.
    bool lastLoadSucceeded = false;
    Ui_LoadSessionData *ui;
};

#endif
