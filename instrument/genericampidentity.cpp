// Family identification from the detection dictionary, the copy of the
// manufacturer data, the model id and its reprogramming.
#include "instrument/genericamp.h"

#include <initializer_list>

#include "app/log.h"
#include "platform/com/dispatch.h"

namespace {

// A value of the detection dictionary; a key that it does not hold reads as 0.
int item(QObject *info, const QString &key)
{
    const com::Outcome outcome = com::invoke(info, "Item", {key});
    return outcome.ok() ? outcome.value.toInt() : 0;
}

QStringList reserveKeys(int last)
{
    QStringList keys;
    for (int k = 1; k <= last; ++k)
        keys << QString("MANF_reserve_%1").arg(k);
    return keys;
}

// The keys that a family's detection fills, in the order they are copied.
QStringList detectionKeys(int ampType)
{
    switch (ampType) {
    case 2: case 5: case 1000:
        return QStringList{"Platform_ID", "AlgVer_Major", "AlgVer_Minor", "reserved1", "reserved2", "MANF_ID"}
               + reserveKeys(4);
    case 6:
        return QStringList{"Platform_ID", "AlgVer_Major", "AlgVer_Minor", "MANF_ID", "reserved1", "reserved2"}
               + reserveKeys(10);
    case 7: case 8: case 9: case 16: case 18:
        return QStringList{"Platform_ID", "AlgVer_Major", "AlgVer_Minor", "reserved1", "reserved2", "reserved3",
                           "MANF_ID"}
               + reserveKeys(10);
    case 10: case 20:
        return QStringList{"Platform_ID", "AlgVer_Major", "AlgVer_Minor", "reserved1", "MANF_ID"} + reserveKeys(10);
    case 19:
        return QStringList{"Platform_ID", "AlgVer_Major", "AlgVer_Minor", "reserved1", "reserved2", "MANF_ID"}
               + reserveKeys(10);
    case 21: case 1001:
        return QStringList{"Platform_ID", "AlgVer_Major", "AlgVer_Minor", "LayoutVersion", "MANF_ID", "ModelID"}
               + reserveKeys(10);
    case 23:
        return QStringList{"Platform_ID", "AlgVer_Major", "AlgVer_Minor", "MANF_ID", "reserved1"} + reserveKeys(10);
    case 24:
        return QStringList{"Platform_ID", "AlgVer_Build", "AlgVer_Minor", "AlgVer_Major", "MANF_ID", "ModelID",
                           "LayoutVersion"}
               + reserveKeys(10);
    default:
        return QStringList();
    }
}

// The manufacturer-data word that holds the tubing (bits 0-2) and tip/vent
// (bits 3-5) types; empty for a family without one.
QString tubeTipKey(int ampType)
{
    switch (ampType) {
    case 6: case 7: case 8: case 9: case 10: case 16: case 18: case 19: case 20: case 23: case 24:
        return "MANF_reserve_10";
    case 21: case 1001:
        return "MANF_reserve_6";
    default:
        return QString();
    }
}

} // namespace

int GenericAmp::ampTypeFromDetectionInfo(QObject *info) const
{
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
    Set_RL_Channel(false);
    short result = -2;
    const QStringList keys = detectionKeys(currentAmpType);
    for (const QString &key : keys)
        map.insert(key, item(info, key));
    const QString word = tubeTipKey(currentAmpType);
    if (!word.isEmpty()) {
        const int w = item(info, word);
        setTipVentTypeKrtSide(short((w & 0x38) >> 3), true);
        setTubingTypeKrtSide(w & 7, true);
    }
    if ((currentAmpType == 10 || currentAmpType == 20) && item(info, "AlgVer_Major") > 3)
        setAmpType(20);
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
    switch (currentAmpType) {
    case 2: case 5: case 6: case 1000: {
        const int stored = detectMap.value("reserved2");
        modelId = stored > 127 ? stored + 896 : stored;
        break;
    }
    case 7: case 8: case 9: case 16: case 18:
        modelId = detectMap.value("reserved3");
        break;
    case 10: case 19: case 20: case 23:
        modelId = detectMap.value("reserved1");
        break;
    case 21: case 24: case 1001:
        modelId = detectMap.value("ModelID");
        break;
    default:
        break;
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
        for (int k = 0; k < 10; ++k)
            detectRecord.MANF_reserve[k] = detectMap.value(QString("MANF_reserve_%1").arg(k + 1));
    }
    return modelId;
}

short GenericAmp::writeModelId(short id)
{
    modelId = id;
    Log("GenericAmp.log", earIndex) << "writeModelId(" << id << ")";
    switch (currentAmpType) {
    case 19: case 21: case 24: case 1001:
        Set_MDA(1);
        Load(1, true, true);
        return Lock(1);
    case 100:
        Read(2);
        Set_MDA(1);
        return Lock(1);
    case 7: case 8: case 9: case 10: case 16: case 18: case 20: case 23:
        Set_Config(1);
        Load(-1, true, true);
        return Lock(-1);
    case 2: case 5: case 6: case 1000: {
        const short stored = id > 127 ? short(id - 896) : id;
        Set_Config(stored != 0 ? 1 : 0);
        Load(-1, true, true);
        return Lock(-1);
    }
    default:
        return 0;
    }
}
