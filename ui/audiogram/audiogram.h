#ifndef UI_AUDIOGRAM_AUDIOGRAM_H
#define UI_AUDIOGRAM_AUDIOGRAM_H

#include <QList>
#include <QVector>
#include <QWidget>

class AudiogramGraph;
class QSpinBox;
class Ui_Audiogram;

// The audiogram screen (page 2): one graph per slot and, under them, a row of
// 13 fields per slot for the curve type being edited.
class Audiogram : public QWidget {
    Q_OBJECT

public:
    explicit Audiogram(QWidget *parent = nullptr);
    ~Audiogram() override;

    AudiogramGraph *graphAt(int index) const;
    AudiogramGraph *graphFrame1() const;
    AudiogramGraph *graphFrame2() const;

    // Edit flags the graphs consult for the masked flag of each point they set.
    // New points are masked while markMasked is set.
    bool markMasked = false;
    // A stored audiogram is being loaded: appended points take loadedMasks in
    // order and updated points keep their flag.
    bool useLoadedMasks = false;
    // The fields are being rewritten from the tables: updated points take
    // reloadMasks at the graph's column index.
    bool useReloadMasks = false;
    // Keeps useLoadedMasks set while a load fills the fields.
    bool holdLoadedMasks = false;
    QList<bool> loadedMasks[3][2];
    QList<bool> reloadMasks[3][2];

public slots:
    // Empties every field and all curves of both graphs (and so both slots'
    // audiogram arrays); air conduction becomes the curve edited.
    void newAudiogram();
    // Replaces the audiogram shown by a stored one of the current client: the
    // newest with 0, else the row of that date.
    void read_aud_from_DB(long dateSelected = 0);

private:
    void loadForm(const QString &fileName);
    bool bindLoadedForm(const QString &fileName);
    QVector<QSpinBox *> fieldsOf(int slot) const;
    QStringList storedValueTexts(long dateSelected, int clientId) const;
    void showStoredCurves(const QStringList &valueTexts);

    AudiogramGraph *graphs[2] = {nullptr, nullptr};
    Ui_Audiogram *ui;
    int audiogramType = 0;
};

#endif
