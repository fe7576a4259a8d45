/*
 * Maps an amp type code to the constant key lists of its family. Codes may share a list, as
 * typeCadmo and typeCadmo4 do. The lists have static storage, so a caller may keep the pointer and
 * must not free it, but has to test it for null first.
 */
#include "files/pgmfamilykeys.h"

#include "instrument/amptypecode.h"

using namespace AmpTypeCode;

const PgmFamilyKeys *pgmFamilyKeys(int ampType)
{
    switch (ampType) {
    case typeVO1:
        return &pgmKeysVO1;
    case typeDO2:
    case typeDO2_Special:
        return &pgmKeysDO2;
    case typeVX3:
        return &pgmKeysVX3;
    case typeBrisko:
        return &pgmKeysBrisko;
    case typeHalcyra450:
        return &pgmKeysHalcyra450;
    case typeTarn:
        return &pgmKeysTarn;
    case typeCadmo:
    case typeCadmo4:
        return &pgmKeysCadmo;
    case typeTarnNr:
        return &pgmKeysTarnNR;
    case typeHalcyra:
        return &pgmKeysHalcyra;
    case typeVarnellEg:
        return &pgmKeysVarnellEG;
    case typeVelion4:
        return &pgmKeysVelion4;
    case typeVelion8:
        return &pgmKeysVelion8;
    case typeVelion6:
        return &pgmKeysVelion6;
    default:
        return nullptr;
    }
}
