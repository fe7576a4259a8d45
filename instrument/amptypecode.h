#ifndef INSTRUMENT_AMPTYPECODE_H
#define INSTRUMENT_AMPTYPECODE_H

// krt's own codes of the instrument families, as GenericAmp::ampType gives
// them; -1 is an empty slot. The driver libraries number the families their own
// way, so these names live in a namespace of their own.
// clang-format off
namespace AmpTypeCode {
enum Code : int {
    typeNone = -1,
    typeVO1 = 2,
    typeDO2 = 5,
    typeVX3 = 6,
    typeBrisko = 7,
    typeHalcyra450 = 8,
    typeTarn = 9,
    typeCadmo = 10,
    typeTarnNr = 16,
    typeHalcyra = 18,
    typeVarnellEg = 19,
    typeCadmo4 = 20,
    typeVelion4 = 21,
    typeVelion8 = 23,
    typeVelion16 = 24,
    typeCalder = 100,
    typeDO2_Special = 1000,
    typeVelion6 = 1001,
};

// Every code above but the empty slot's: each names a family.
constexpr Code familyCodes[] = {typeVO1,      typeDO2,       typeVX3,       typeBrisko,      typeHalcyra450,
                                typeTarn,     typeCadmo,     typeTarnNr,    typeHalcyra,     typeVarnellEg,
                                typeCadmo4,   typeVelion4,   typeVelion8,   typeVelion16,    typeCalder,
                                typeDO2_Special, typeVelion6};
} // namespace AmpTypeCode
// clang-format on

#endif
