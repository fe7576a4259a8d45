#include "ui/audiogram/audiogram.h"

#include <QSpinBox>
#include <QSqlQuery>
#include <QVariant>

#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "ui/audiogram/audiogramgraph.h"
#include "ui_audiogram.h"
#include "ui/widgets/runtimeform.h"

namespace {

constexpr int pointCount = 13;

const char *const leftFieldNames[pointCount] = {
    "l125Spin", "l125_250Spin", "l250Spin", "l250_500Spin", "l500Spin", "l500_1kSpin", "l1kSpin",
    "l1k_2kSpin", "l2kSpin", "l2k_4kSpin", "l4kSpin", "l4k_8kSpin", "l8kSpin"};
const char *const rightFieldNames[pointCount] = {
    "r125Spin", "r125_250Spin", "r250Spin", "r250_500Spin", "r500Spin", "r500_1kSpin", "r1kSpin",
    "r1k_2kSpin", "r2kSpin", "r2k_4kSpin", "r4kSpin", "r4k_8kSpin", "r8kSpin"};

// One stored point: its level, and whether it was stored masked.
struct StoredPoint {
    int level = -15;
    bool masked = false;
};

// An empty token (a column stored empty) holds no value.
StoredPoint storedPoint(QString token)
{
    StoredPoint point;
    if (token.isEmpty())
        return point;
    point.masked = token.contains('m');
    point.level = token.remove('m').toInt();
    return point;
}

int (*globalRow(int type))[pointCount]
{
    return type == 0 ? glb_data.audiogramAC : type == 1 ? glb_data.audiogramBC : glb_data.audiogramUC;
}

} // namespace

Audiogram::Audiogram(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_Audiogram)
{
    loadForm("audiogram.ui");
    applyStyleSheet(this, "audiogram.css");
    graphs[0] = new AudiogramGraph(ui->frameAudiogram1);
    graphs[1] = new AudiogramGraph(ui->frameAudiogram2);
    for (AudiogramGraph *graph : graphs)
        graph->setSelectedMode(audiogramType);
}

Audiogram::~Audiogram()
{
    delete ui;
}

void Audiogram::loadForm(const QString &fileName)
{
    if (!bindLoadedForm(fileName))
        ui->setupUi(this);
}

// A form file replaces the built-in form when it holds the frames and fields.
bool Audiogram::bindLoadedForm(const QString &fileName)
{
    RuntimeForm form(this, fileName);
    if (!form.isLoaded())
        return false;
    form.bind(ui->frameAudiogram1, "frameAudiogram1");
    form.bind(ui->frameAudiogram2, "frameAudiogram2");
    QSpinBox **left[pointCount] = {&ui->l125Spin, &ui->l125_250Spin, &ui->l250Spin, &ui->l250_500Spin,
                                   &ui->l500Spin, &ui->l500_1kSpin, &ui->l1kSpin, &ui->l1k_2kSpin,
                                   &ui->l2kSpin, &ui->l2k_4kSpin, &ui->l4kSpin, &ui->l4k_8kSpin, &ui->l8kSpin};
    QSpinBox **right[pointCount] = {&ui->r125Spin, &ui->r125_250Spin, &ui->r250Spin, &ui->r250_500Spin,
                                    &ui->r500Spin, &ui->r500_1kSpin, &ui->r1kSpin, &ui->r1k_2kSpin,
                                    &ui->r2kSpin, &ui->r2k_4kSpin, &ui->r4kSpin, &ui->r4k_8kSpin, &ui->r8kSpin};
    for (int k = 0; k < pointCount; ++k) {
        form.bind(*left[k], leftFieldNames[k]);
        form.bind(*right[k], rightFieldNames[k]);
    }
    return form.finish();
}

AudiogramGraph *Audiogram::graphAt(int index) const
{
    return graphs[index == 0 ? 0 : 1];
}

AudiogramGraph *Audiogram::graphFrame1() const
{
    return graphs[0];
}

AudiogramGraph *Audiogram::graphFrame2() const
{
    return graphs[1];
}

QVector<QSpinBox *> Audiogram::fieldsOf(int slot) const
{
    const char *const *names = slot == 0 ? leftFieldNames : rightFieldNames;
    QVector<QSpinBox *> fields;
    for (int k = 0; k < pointCount; ++k)
        fields.append(findChild<QSpinBox *>(names[k]));
    return fields;
}

void Audiogram::newAudiogram()
{
    for (int slot = 0; slot < 2; ++slot) {
        for (QSpinBox *field : fieldsOf(slot)) {
            field->setValue(-15);
            field->clear();
        }
    }
    for (int type = 0; type < 3; ++type) {
        graphs[0]->clearCurve(0, type);
        graphs[1]->clearCurve(1, type);
    }
    audiogramType = 0;
    for (AudiogramGraph *graph : graphs)
        graph->setSelectedMode(audiogramType);
}

void Audiogram::read_aud_from_DB(long dateSelected)
{
    newAudiogram();
    useLoadedMasks = true;
    holdLoadedMasks = false;
    for (int type = 0; type < 3; ++type) {
        for (int slot = 0; slot < 2; ++slot) {
            loadedMasks[type][slot].clear();
            reloadMasks[type][slot].clear();
        }
    }
    QStringList texts = storedValueTexts(dateSelected, glb_data.currentPatientID.toInt());
    if (texts.join(QString()).isEmpty()) {
        const QString blank = QString("-15,").repeated(2 * pointCount).chopped(1);
        texts = QStringList{blank, blank, blank};
    }
    showStoredCurves(texts);
    useLoadedMasks = false;
}

// The three value texts (air, bone, uncomfortable) of the chosen row; empty
// texts when there is none.
QStringList Audiogram::storedValueTexts(long dateSelected, int clientId) const
{
    QStringList texts{QString(), QString(), QString()};
    if (!glb_data.dbConnection)
        return texts;
    QSqlQuery query(*glb_data.dbConnection);
    if (dateSelected == 0) {
        int rowId = 0;
        if (clientId != 0) {
            query.prepare("Select max(ID) from tblAudiograms Where Client_ID = :client");
            query.bindValue(":client", clientId);
            if (query.exec() && query.next())
                rowId = query.value(0).toInt();
        }
        query.prepare("Select ACValues,BCValues,UCValues from tblAudiograms Where ID = :id_aud");
        query.bindValue(":id_aud", rowId);
    } else {
        query.prepare("Select ACValues,BCValues,UCValues from tblAudiograms Where audiogram_date = :date  and Client_ID = :id");
        query.bindValue(":date", static_cast<uint>(dateSelected));
        query.bindValue(":id", clientId);
    }
    if (query.exec()) {
        while (query.next()) {
            for (int type = 0; type < 3; ++type)
                texts[type] = query.value(type).toString().trimmed();
        }
    }
    return texts;
}

// Each text holds 13 points of slot 0 and then 13 of slot 1, "-15" for none
// and an "m" after a masked level. Only the points present are read.
void Audiogram::showStoredCurves(const QStringList &valueTexts)
{
    StoredPoint points[3][2][pointCount];
    for (int type = 0; type < 3; ++type) {
        const QStringList tokens = valueTexts.value(type).split(',');
        for (int i = 0; i < tokens.size() && i < 2 * pointCount; ++i)
            points[type][i / pointCount][i % pointCount] = storedPoint(tokens[i]);
    }
    for (int slot = 0; slot < 2; ++slot) {
        for (int type = 0; type < 3; ++type) {
            QList<int> columns, levels;
            for (int k = 0; k < pointCount; ++k) {
                const StoredPoint &point = points[type][slot][k];
                if (point.level < -10)
                    continue;
                columns.append(k);
                levels.append(point.level);
                loadedMasks[type][slot].append(point.masked);
            }
            graphs[slot]->loadCounter = 0;
            graphs[slot]->setCurve(columns, levels, slot, type);
        }
    }
    holdLoadedMasks = true;
    useLoadedMasks = true;
    for (int slot = 0; slot < 2; ++slot) {
        const QVector<QSpinBox *> fields = fieldsOf(slot);
        for (int k = 0; k < pointCount; ++k) {
            const int level = points[audiogramType][slot][k].level;
            graphs[slot]->columnIndex = k;
            if (level >= -10)
                fields[k]->setValue(level);
            else
                fields[k]->clear();
        }
        for (int type = 0; type < 3; ++type) {
            for (int k = 0; k < pointCount; ++k)
                globalRow(type)[slot][k] = points[type][slot][k].level;
        }
    }
}
