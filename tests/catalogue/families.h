#ifndef TESTS_CATALOGUE_FAMILIES_H
#define TESTS_CATALOGUE_FAMILIES_H

// The catalogue's family codes the tests look rows up by.
constexpr int brisko = 7;
constexpr int halcyra = 18;
constexpr int tarnNR = 16;
constexpr int velion16 = 24;
constexpr int calder = 100;

#endif
