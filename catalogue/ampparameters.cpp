#include "catalogue/ampparameters.h"

#include "catalogue/catalogue_rows.h"

namespace
{

// A null entry of a row's label list stays a null string.
QString rowText(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

QStringList rowLabels(const LabelList &list)
{
    QStringList labels;
    labels.reserve(list.count);
    for (int i = 0; i < list.count; ++i)
        labels.append(rowText(list.labels[i]));
    return labels;
}

// The table keeps the source texts: the look-ups translate when they are called.
AmpParameter fromRow(const AmpParameterRow &row)
{
    return AmpParameter { row.ampType, rowText(row.key), rowText(row.displayName), row.defaultValue,
        row.min, row.max, row.step, row.paramClass, rowLabels(row.valueLabels), row.printFlag };
}

} // namespace

AmpParameterTable buildAmpParameters()
{
    const AmpParameterRows *slices[] = { &briskoHalcyraRows, &velionRows, &velion16Rows,
        &tarnVarnellRows, &vo1Do2Vx3Rows, &cadmoMiravoRows };
    AmpParameterTable table;
    int count = 1;
    for (const AmpParameterRows *slice : slices)
        count += slice->count;
    table.reserve(count);
    for (const AmpParameterRows *slice : slices) {
        for (int i = 0; i < slice->count; ++i)
            table.push_back(fromRow(slice->rows[i]));
    }
    table.push_back(AmpParameter());
    return table;
}
