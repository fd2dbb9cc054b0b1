#include "calculation_inputs.h"

#include "number_reading.h"

namespace widmark {

CalculationInputs ReadCalculationInputs(const InputTexts& texts) {
  CalculationInputs inputs;
  inputs.SakeVolume = ReadNumber(texts[0]);
  inputs.BeerVolume = ReadNumber(texts[1]);
  inputs.BodyWeight = ReadNumber(texts[2]);
  inputs.ElapsedHours = ReadNumber(texts[3]);
  inputs.SpecificGravity = ReadNumber(texts[4]);
  inputs.DistributionFactor = ReadNumber(texts[5]);
  inputs.EliminationRate = ReadNumber(texts[6]);
  inputs.ElapsedMinutes = ReadNumber(texts[7]);
  inputs.OtherVolume = ReadNumber(texts[8]);
  inputs.SakeStrength = ReadNumber(texts[9]);
  inputs.BeerStrength = ReadNumber(texts[10]);
  inputs.OtherStrength = ReadNumber(texts[11]);
  inputs.BreathDivisor = ReadNumber(texts[12]);
  return inputs;
}

}  // namespace widmark
