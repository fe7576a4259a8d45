// What the printed report shows of each instrument's settings: the
// configuration rows of page 1 and the texts of the per-program rows.
#include "ui/widgets/printing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QVector>

#include <algorithm>

#include "app/quilldata.h"
#include "catalogue/ampparameters.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui/finalization/configfeature.h"

namespace
{

QString translated(const QString &text)
{
    return QCoreApplication::translate("AmpParameter", text.toUtf8().constData());
}

bool isOneOf(const QString &key, std::initializer_list<const char *> keys)
{
    return std::any_of(
        keys.begin(), keys.end(), [&key](const char *k) { return key == QLatin1String(k); });
}

bool vcModeIsZero(GenericAmp &amp)
{
    return amp.get_a_config("VC_Mode") == 0;
}

bool isStartupKey(const QString &key)
{
    return key == QLatin1String("VC_StartUp") || key == QLatin1String("VC_Startup");
}

// Rules 6 and 7 of the volume-control rows: the digital settings print only in
// the digital mode, the start-up positions only when nothing is saved.
bool digitalRowLeftOut(GenericAmp &amp, const QString &key)
{
    if (isOneOf(key, { "VC_Digital_Startup", "PGM_Startup" }))
        return vcModeIsZero(amp) && amp.get_a_config("AutoSave_Enable") != 0;
    if (key.contains("VC_Digital", Qt::CaseInsensitive) || isStartupKey(key))
        return vcModeIsZero(amp);
    return false;
}

// A value the instrument can hold prints as its number where the catalogue
// has no label for it; a key the family lacks prints nothing.
QString printedText(const QString &label, const AmpParameter *record, int value)
{
    if (!label.isEmpty() || !record || value < record->min || value > record->max)
        return label;
    return QString::number(value);
}

} // namespace

QStringList Printing::paramValueTexts(
    GenericAmp &amp, const QString &key, const QString &displayName)
{
    QStringList texts { translated(displayName) };
    const int programs = std::min(amp.getProgramCount(), 5);
    const AmpParameter *record = findAmpParameter(amp.ampType(), key);
    for (int p = 0; p < programs; ++p) {
        const int value = amp.get_a_param(p, key);
        texts << printedText(ampParamValueLabel(amp.ampType(), key, value), record, value);
    }
    return texts;
}

void Printing::drawConfigValues(QPainter &painter, QRect &area)
{
    painter.setPen(QPen(QColor(Qt::black)));
    painter.setFont(QFont("Arial", 8, QFont::Normal, false));
    int lowest = area.top();
    for (int slot = 0; slot < 2; ++slot) {
        if (glb_data.slot(slot).ampType() != -1)
            lowest = std::max(lowest, drawSlotConfig(painter, area, slot));
    }
    area.moveTop(lowest);
}

// One slot's rows and frame; returns the top of its last row rectangle. The
// values stand a fifth of the page after their labels, or past the widest
// label where paper this small leaves less. A value longer than the frame
// leaves it room ("Press Tones with Min & Max Voice Prompts") goes on in the
// lines below, within the frame, and the rows after it move down; where the
// frame leaves no room at all, the value runs on in one line.
int Printing::drawSlotConfig(QPainter &painter, const QRect &area, int slot)
{
    GenericAmp &amp = glb_data.slot(slot);
    QVector<QPair<QString, QString>> rows;
    int widestLabel = 0;
    for (const AmpParameter &record : ampParameters) {
        if (record.ampType != amp.ampType() || record.paramClass != 2 || record.printFlag != 1
            || configRowLeftOut(amp, record.key))
            continue;
        rows.append({ configLabel(amp, record), configValueText(amp, record) });
        widestLabel
            = std::max(widestLabel, painter.fontMetrics().horizontalAdvance(rows.last().first));
    }
    const int step = int(mm(3.2) + 0.5);
    const int w = area.width();
    const int labelOffset = area.left() + (slot == 0 ? w * 5 / 100 : w * 50 / 100 + w * 5 / 100);
    const int valueOffset = std::max(area.left() + (slot == 0 ? w * 25 / 100 : w * 75 / 100),
        labelOffset + widestLabel + int(mm(2)));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    const int left = slot == 0 ? area.left() + w / 100 : w * 50 / 100 + w / 100;
    const int right = slot == 0 ? w * 50 / 100 - w / 100 : area.right() - w / 100;
    QRect row = area;
    for (const auto &[label, value] : rows) {
        row.translate(0, step);
        putText(painter, row.translated(labelOffset, 0), flags, label);
        QRect valueRow = row.translated(valueOffset, 0);
        const int room = right - int(mm(2)) - valueRow.left();
        if (room <= 0) {
            putText(painter, valueRow, flags, value);
            continue;
        }
        valueRow.setWidth(room);
        const QRect taken
            = putText(painter, valueRow, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, value);
        row.translate(0, std::max(0, taken.height() - painter.fontMetrics().height()));
    }
    drawFrameBox(painter, left, right, int(area.top() + 0.5 * step), int(row.top() + 1.5 * step));
    return row.top();
}

bool Printing::configRowLeftOut(GenericAmp &amp, const QString &key)
{
    if (key.startsWith("VC", Qt::CaseInsensitive) && !amp.hasVolumeControl())
        return true;
    if (key == QLatin1String("Noise_Level") && glb_data.manufacturerId() == 39)
        return true;
    if (isOneOf(key, { "VC_Beep_Enable", "VC_Prompt_Mode", "VC_NumSteps" }) && vcModeIsZero(amp))
        return true;
    if (key.contains("VC_Analog", Qt::CaseInsensitive)) {
        if (!vcModeIsZero(amp))
            return true;
    } else if (digitalRowLeftOut(amp, key)) {
        return true;
    }
    return askFamily(&Family::configRowInactive, amp, false, key);
}

QString Printing::configLabel(GenericAmp &amp, const AmpParameter &record)
{
    if (familyValues(record.ampType).screens.autoSaveEnableNamesVc
        && record.key == QLatin1String("AutoSave_Enable") && vcModeIsZero(amp))
        return translated(QT_TRANSLATE_NOOP("AmpParameter", "Auto Save Program"));
    return translated(record.displayName);
}

QString Printing::configValueText(GenericAmp &amp, const AmpParameter &record)
{
    const int value = short(amp.get_a_config(record.key));
    const int index = (value - record.min) / std::max(record.step, 1);
    if (familyValues(record.ampType).screens.startupStepTexts && isStartupKey(record.key)) {
        const ConfigFeature feature(record.ampType, record.key, record.displayName,
            record.paramClass, amp.getEarIndex(), record.min, record.max, record.step,
            record.valueLabels);
        return printedText(
            feature.stepTexts("VC_DigitalNumSteps", "VC_DigitalStepSize").value(index), &record,
            value);
    }
    return printedText(translated(record.valueLabels.value(index)), &record, value);
}
