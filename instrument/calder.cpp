/*
 * Gives the Calder wrapper its methods: X rows get their body from the macro, S rows are written
 * out below. Each hand-written body calls bindEntries() before it uses its entry pointer. Where
 * the body itself finds the pointer null, it returns -2, or 2 from detect and an empty string from
 * the error text.
 */
#include "instrument/calder.h"

#include "app/log.h"

KRT_WRAPPER_DEFINITIONS(Calder, "Calder", KRT_CALDER_ENTRIES)

#define KRT_CALDER_METHOD(...) KRT_WRAPPER_DEFINE(Calder, __VA_ARGS__)
KRT_CALDER_ENTRIES(KRT_CALDER_METHOD, KRT_WRAPPER_NONE)

namespace
{

void record(const QString &text)
{
    Log("hardware_access.log", 4) << text;
}

void record(const char *text, short result)
{
    Log("hardware_access.log", 4) << text << result;
}

// "1234567" becomes "12-34567".
QString serialText(int32_t number)
{
    return QString::number(number).insert(2, '-');
}

// Puts high above the low eight bits: 0x12 and 0x34 give 0x1234. The low word has to fit in a
// byte, or its upper bits mix with high; the cast drops what the shift moves past bit 15.
uint16_t joined(uint16_t high, uint16_t low)
{
    return static_cast<uint16_t>(high << 8 | low);
}

} // namespace

short Calder::Get_RL_channel(int16_t *channel)
{
    bindEntries();
    if (!entry_Get_RL_channel)
        return -2;
    const short result = entry_Get_RL_channel(channel);
    Log("get_rl.log", 4) << "Get_RL_channel: " << result << "   " << result;
    return result;
}

short Calder::initialize()
{
    bindEntries();
    record("wrapper Calder::initialize");
    if (!entry_initialize)
        return -2;
    const short result = entry_initialize();
    record("Error codes: Initialize=", result);
    return result;
}

short Calder::close()
{
    bindEntries();
    short result = -2;
    record("wrapper Calder::close()");
    if (entry_close) {
        result = entry_close();
        record("wrapper Calder::close: ", result);
        if (result == 0)
            record("wrapper Calder::close Result ", result);
    }
    record("Calder::close in the end = ", result);
    return result;
}

short Calder::detect(DetectInfo *info)
{
    bindEntries();
    // Stands as the result when the entry is missing, in place of the -2 used elsewhere.
    short result = 2;
    record("Calder::detect()");
    if (entry_detect) {
        // Zeroed first, so that the fields not set here reach the library as 0.
        Calder_Detect_data data {};
        data.detectMode = 5;
        data.detectValue = 100;
        result = entry_detect(&data);
        // On any other result the caller's info stays untouched.
        if (result == 0) {
            info->serialNumber = serialText(data.number);
            info->detectValue = data.detectValue;
            info->detectValueWord = static_cast<uint16_t>(data.detectValue);
            for (int i = 0; i < 11; ++i)
                info->identWords[i] = static_cast<uint16_t>(data.identification[i]);
            // The later word is the upper byte: words 1 and 2 of 0x34 and 0x12 give 0x1234.
            info->pairWord12 = joined(info->identWords[2], info->identWords[1]);
            info->pairWord34 = joined(info->identWords[4], info->identWords[3]);
        }
    }
    record("Calder::detect in the end = ", result);
    return result;
}

short Calder::Get_Params(int16_t, Calder_Params *params)
{
    bindEntries();
    // The entry takes the record alone, so the version ends here.
    return wrappercall::call(entry_Get_Params, { "Calder::Get_Params: " }, params);
}

short Calder::Set_Params(int16_t, Calder_Params *params)
{
    bindEntries();
    return wrappercall::call(entry_Set_Params, { "Calder::Set_Params: " }, params);
}

short Calder::Get_config(int16_t, Calder_Config *config)
{
    bindEntries();
    return wrappercall::call(entry_Get_config, { "Get_config: " }, config);
}

short Calder::Get_DataLog(int16_t, Calder_DataLog *data)
{
    bindEntries();
    return wrappercall::call(
        entry_Get_DataLog, { "Get_DataLog: ", "Get_DataLog cannot resolve" }, data);
}

QString Calder::func_Get_Last_Error_String()
{
    bindEntries();
    if (!entry_func_Get_Last_Error_String)
        return QString();
    // fromUtf8 copies the text, so the returned string does not depend on the library's buffer.
    const QString text = QString::fromUtf8(entry_func_Get_Last_Error_String());
    record("Calder::func_Get_Last_Error_String: " + text);
    return text;
}
