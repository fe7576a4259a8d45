#include <benchmark/benchmark.h>

#include "chipcore/velion16/velion16.h"
#include "chipcore/velion16/velion16modeller.h"

namespace
{

// One 65-point response through the driver: the map copies, the input filter
// and the model.
void driverResponse(benchmark::State &state)
{
    Velion16 driver;
    driver.setIntefaceType(typeSimulation);
    ProgramsMap programs = driver.getParams();
    programs[0]["Input_Filter_Low_Cut"] = 4;
    programs[0]["Input_Mux"] = 5;
    driver.setParams(programs);
    for (auto _ : state)
        benchmark::DoNotOptimize(driver.getFRArray(65));
}
BENCHMARK(driverResponse);

// The model alone on a fitted program.
void modelResponse(benchmark::State &state)
{
    Velion16 driver;
    Velion16Modeller modeller;
    modeller.setConfigAndParams(driver.getConfig(), driver.getParams());
    modeller.setStatus(driver.getStatus());
    FrArray input {};
    FrArray receiver {};
    modeller.setInputs(input.data(), receiver.data(), 0, driver.getRecSaturation(), 24);
    for (auto _ : state)
        benchmark::DoNotOptimize(modeller.getFRArray(65));
}
BENCHMARK(modelResponse);

// The family has no fit: the driver refuses at once and the model's fit changes
// nothing. Both run here so that a fit that appears one day is measured.
void autoFit(benchmark::State &state)
{
    Velion16 driver;
    Velion16Modeller modeller;
    for (auto _ : state) {
        modeller.autoFit(24, 5);
        benchmark::DoNotOptimize(driver.autoFit(24, 5, nullptr));
        driver.clearErrorQueue();
    }
}
BENCHMARK(autoFit);

} // namespace
