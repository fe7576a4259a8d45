#include "files/pgmfamilykeys.h"

const PgmFamilyKeys *pgmFamilyKeys(int ampType)
{
    switch (ampType) {
    case 2: return &pgmKeysVO1;
    case 5: case 1000: return &pgmKeysDO2;
    case 6: return &pgmKeysVX3;
    case 7: return &pgmKeysBrisko;
    case 8: return &pgmKeysHalcyra450;
    case 9: return &pgmKeysTarn;
    case 10: case 20: return &pgmKeysCadmo;
    case 16: return &pgmKeysTarnNR;
    case 18: return &pgmKeysHalcyra;
    case 19: return &pgmKeysVarnellEG;
    case 21: return &pgmKeysVelion4;
    case 23: return &pgmKeysVelion8;
    case 1001: return &pgmKeysVelion6;
    default: return nullptr;
    }
}
