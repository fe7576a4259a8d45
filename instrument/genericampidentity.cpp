// Family identification from the detection dictionary, the copy of the
// manufacturer data, the model id and its reprogramming.
#include "instrument/genericamp.h"

#include <initializer_list>

#include "app/log.h"
#include "instrument/family.h"
#include "platform/com/dispatch.h"

namespace
{

// A value of the detection dictionary; a key that it does not hold reads as 0.
int item(QObject *info, const QString &key)
{
    // A failed call and a stored 0 look alike to the callers.
    const com::Outcome outcome = com::invoke(info, "Item", { key });
    return outcome.ok() ? outcome.value.toInt() : 0;
}

// The keys that a family's detection fills, in the order they are copied.
QStringList detectionKeys(const DetectionKeys &detection)
{
    QStringList keys;
    for (const char *key : detection.first) {
        // A null entry ends the list early; a full array needs none.
        if (!key)
            break;
        keys << key;
    }
    // Numbered from 1: a reserves of 3 adds MANF_reserve_1 to MANF_reserve_3, and 0 adds none.
    for (int k = 1; k <= detection.reserves; ++k)
        keys << QString("MANF_reserve_%1").arg(k);
    return keys;
}

} // namespace

int GenericAmp::ampTypeFromDetectionInfo(QObject *info) const
{
    // Platform 6 with AlgVer_Major 3 becomes 1000, but with 4 it stays 6. Platform 20 must be
    // moved to 1001 before 10 may become 20, and the else keeps that new 20 from being moved on as
    // well.
    int code = item(info, "Platform_ID");
    if (code == 6 && item(info, "AlgVer_Major") <= 3)
        code = 1000;
    if (code == 20)
        code = 1001;
    else if (code == 10 && item(info, "AlgVer_Major") >= 4)
        code = 20;
    return code;
}

short GenericAmp::Detect(QMap<QString, int> &map, QObject *info)
{
    selectOwnChannel();
    short result = -2;
    const FamilyValues &family = familyValues(currentAmpType);
    const QStringList keys = detectionKeys(family.detectionKeys);
    for (const QString &key : keys)
        map.insert(key, item(info, key));
    // The word holds the tubing (bits 0-2) and tip/vent (bits 3-5) types.
    const QString word = family.tubeTipKey;
    // A word of 43 (binary 101011) gives tip/vent type 5 and tubing type 3.
    if (!word.isEmpty()) {
        const int w = item(info, word);
        setTipVentTypeKrtSide(short((w & 0x38) >> 3), true);
        setTubingTypeKrtSide(w & 7, true);
    }
    // This comes after the keys are read, so they are those of the family set before detection.
    // detectModelId looks the family up again afterwards.
    if (family.detectionKeys.newerFamily && item(info, "AlgVer_Major") > 3)
        setAmpType(family.detectionKeys.newerFamily);
    // A result of 0 means that the family has keys, not that each read succeeded.
    if (!keys.isEmpty())
        result = 0;
    Log("GenericAmp.log", earIndex) << "GenericAmp::Detect(): ";
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry)
        Log("GenericAmp.log", earIndex) << "    " << entry.key() << " = " << entry.value();
    return reportDriverResult("Detect", result);
}

int GenericAmp::detectModelId(QObject *info)
{
    const short result = Detect(detectMap, info);
    const FamilyValues &family = familyValues(currentAmpType);
    // With an empty key the earlier modelId stays.
    if (*family.modelIdKey) {
        const int stored = detectMap.value(family.modelIdKey);
        // In a shifted family 127 stays 127 and 128 becomes 1024.
        modelId = family.shiftedModelIds && stored > 127 ? stored + 896 : stored;
    }
    if (result == 0) {
        detectRecord.Platform_ID = int16_t(detectMap.value("Platform_ID"));
        detectRecord.AlgVer_Major = int16_t(detectMap.value("AlgVer_Major"));
        detectRecord.AlgVer_Minor = int16_t(detectMap.value("AlgVer_Minor"));
        detectRecord.ModelID = int16_t(modelId);
        detectRecord.MANF_ID = int16_t(detectMap.value("MANF_ID"));
        detectRecord.reserved1 = int16_t(detectMap.value("reserved1"));
        detectRecord.reserved2 = int16_t(detectMap.value("reserved2"));
        detectRecord.reserved3 = int16_t(detectMap.value("reserved3"));
        detectRecord.reserved4 = int16_t(detectMap.value("reserved4"));
        // The array counts from 0 and the keys from 1; a key that was not detected gives 0.
        for (int k = 0; k < 10; ++k)
            detectRecord.MANF_reserve[k] = detectMap.value(QString("MANF_reserve_%1").arg(k + 1));
    }
    return modelId;
}

short GenericAmp::writeModelId(short id)
{
    modelId = id;
    Log("GenericAmp.log", earIndex) << "writeModelId(" << id << ")";
    const Family *family = familyOf(*this);
    // A family without a writer also returns 0, and then only the modelId held here has changed.
    return family && family->writeModelId ? family->writeModelId(*this, id) : 0;
}
